#include "web/uWebServer.h"

class TWebServerCore {};

TWebServer::TWebServer() = default;
TWebServer::~TWebServer() { Stop(true); }

void TWebServer::SetSSL(bool, const std::string&, const std::string&) {}
void TWebServer::Start(uint16_t, const std::string&) {
  throw EWebServerError("Failed to start web server: not yet available");
}
void TWebServer::Stop(bool) { FActive = false; }
void TWebServer::ProcessEvents(int32_t) {}
bool TWebServer::GetSSLEnabled() const { return false; }
uint16_t TWebServer::GetPort() const { return 0; }
