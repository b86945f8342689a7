// The working part of TWebServer while it listens: the listening socket and the connections,
// served in passes of one wait each.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "web/uWebServer.h"
#include "web/uWebSockets.h"
#include "web/uWebTransport.h"

struct TWebPeer;

class TWebServerCore {
public:
  TWebServerCore(TWebServer& server, TSocketHandle listener);
  ~TWebServerCore();  // closes every connection and the listening socket
  TWebServerCore(const TWebServerCore&) = delete;
  TWebServerCore& operator=(const TWebServerCore&) = delete;

  // Waits up to timeoutMs, then accepts, reads, answers and writes what is ready, and closes the
  // connections that ended or timed out.
  void Pass(int32_t timeoutMs);
  // Not forced: the answers already made are given one try to leave first.
  void CloseAll(bool forced);

private:
  void AcceptWaiting(uint64_t now);
  // Room for one more connection, closing the longest idle one at the cap; false when every
  // connection has a request under way.
  bool MakeRoom();
  void Serve(TWebPeer& peer, uint64_t now);
  void Receive(TWebPeer& peer, uint64_t now);
  void Flush(TWebPeer& peer, uint64_t now);

  TWebServer& FServer;
  TSocketHandle FListener;
  std::vector<std::unique_ptr<TWebPeer>> FPeers;
};
