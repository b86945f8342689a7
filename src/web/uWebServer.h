// The built-in web server: a small HTTP/1.1 server over non-blocking sockets (optionally TLS),
// driven by ProcessEvents passes on one thread. The rest of the web interface sees one callback,
// OnRequest, that receives a TWebRequest and fills a TWebResponse (web/uWebRequest.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "lib/SysUtils.h"
#include "web/uHttpLimits.h"
#include "web/uWebRequest.h"
#include "web/uWebText.h"

// Raised when the server cannot start.
class EWebServerError : public Exception {
public:
  using Exception::Exception;
};

class TWebServerCore;
class TWebTransport;
class TSocketLibrary;
class TTLSServerContext;

class TWebServer {
public:
  TWebServer();
  ~TWebServer();  // stops (forced)
  TWebServer(const TWebServer&) = delete;
  TWebServer& operator=(const TWebServer&) = delete;

  // Before Start: serve HTTPS with the PEM RSA key and certificate chain, or plain HTTP.
  // Raises the TLS layer's error when the files or the TLS library are unusable.
  void SetSSL(bool enabled, const std::string& keyFile, const std::string& certificateFile);
  // Listens on the address and port; raises EWebServerError "Failed to start web server: " and
  // the socket layer's text. Port 0 picks a free port (see GetPort).
  void Start(uint16_t port, const std::string& address);
  // Closes the listening socket and every connection; forced drops unsent answers at once,
  // otherwise what is already queued is given one last chance to leave.
  void Stop(bool forced);
  // One pass: waits up to timeoutMs for network events and handles those that arrived.
  void ProcessEvents(int32_t timeoutMs);

  bool GetActive() const { return FActive; }
  bool GetSSLEnabled() const { return FTLS != nullptr; }
  const std::string& GetLastError() const { return FLastError; }
  // The port listened on while active.
  uint16_t GetPort() const { return FPort; }
  // The "Server" header's value; empty (the default) sends none.
  const std::string& GetServerSoftware() const { return FServerSoftware; }
  void SetServerSoftware(const std::string& value) { FServerSoftware = value; }
  const THttpLimits& GetLimits() const { return FLimits; }
  void SetLimits(const THttpLimits& limits) { FLimits = limits; }

  TWebRequestHandler OnRequest;

private:
  friend class TWebServerCore;
  // The channel for an accepted socket: TLS when enabled, else the socket itself; none when
  // no TLS session can be made for it.
  std::unique_ptr<TWebTransport> MakeTransport(intptr_t socket);

  bool FActive = false;
  std::string FLastError;
  std::string FServerSoftware;
  THttpLimits FLimits;
  uint16_t FPort = 0;
  std::unique_ptr<TSocketLibrary> FSockets;
  std::shared_ptr<TTLSServerContext> FTLS;
  std::unique_ptr<TWebServerCore> FCore;
};
