// The TLS choice of the web server.
#include "web/uWebServer.h"
#include "web/uWebTransport.h"

void TWebServer::SetSSL(bool enabled, const std::string&, const std::string&) {
  if (enabled) throw EWebServerError("Failed to start web server: HTTPS is not available");
  FTLS.reset();
}

std::unique_ptr<TWebTransport> TWebServer::MakeTransport(intptr_t socket) { return PlainTransport(socket); }
