// A web server on a free loopback port, served by a thread of its own as the program serves it.
#pragma once
#include <atomic>
#include <thread>

#include "web/uWebServer.h"

class TServedWebServer {
public:
  // Starts at once; SetSSL, when wanted, must be called on Server() by the prepare step.
  template <typename TPrepare>
  TServedWebServer(TWebRequestHandler handler, const THttpLimits& limits, TPrepare prepare) {
    FServer.SetLimits(limits);
    FServer.OnRequest = std::move(handler);
    prepare(FServer);
    FServer.Start(0, "127.0.0.1");
    FThread = std::thread([this] {
      while (!FStopping) FServer.ProcessEvents(20);
    });
  }
  TServedWebServer(TWebRequestHandler handler, const THttpLimits& limits = {})
      : TServedWebServer(std::move(handler), limits, [](TWebServer&) {}) {}
  ~TServedWebServer() { Stop(); }
  TServedWebServer(const TServedWebServer&) = delete;
  TServedWebServer& operator=(const TServedWebServer&) = delete;

  // Ends the thread, then stops the server (closing its connections).
  void Stop() {
    FStopping = true;
    if (FThread.joinable()) FThread.join();
    FServer.Stop(false);
  }
  const TWebServer& Server() const { return FServer; }
  uint16_t Port() const { return FServer.GetPort(); }

private:
  TWebServer FServer;
  std::atomic<bool> FStopping = false;
  std::thread FThread;
};
