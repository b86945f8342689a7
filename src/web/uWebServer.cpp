#include "web/uWebServer.h"

#include "web/uWebServerCore.h"

namespace {

constexpr int kListenBacklog = 1000;

}  // namespace

TWebServer::TWebServer() = default;

TWebServer::~TWebServer() { Stop(true); }

void TWebServer::Start(uint16_t port, const std::string& address) {
  if (FActive) return;
  FLastError.clear();
  // Must exist before the first socket call; it is kept through Stop, and a later Start uses it
  // again.
  if (!FSockets) FSockets = std::make_unique<TSocketLibrary>();
  TSocketHandle listener = ListenOn(address, port, kListenBacklog, FLastError);
  if (listener == kNoSocket) throw EWebServerError("Failed to start web server: " + FLastError);
  FCore = std::make_unique<TWebServerCore>(*this, listener);
  // Asked of the socket itself, because with port 0 the system has chosen the number.
  FPort = LocalPortOf(listener);
  FActive = true;
}

void TWebServer::Stop(bool forced) {
  if (!FActive) return;
  FCore->CloseAll(forced);
  FCore.reset();
  FActive = false;
}

void TWebServer::ProcessEvents(int32_t timeoutMs) {
  if (FActive) FCore->Pass(timeoutMs);
}
