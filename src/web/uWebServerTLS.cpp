// The TLS choice of the web server: HTTPS sessions over the accepted sockets.
#include "web/uTLS.h"
#include "web/uWebServer.h"
#include "web/uWebTransport.h"

namespace {

// WantRead and WantWrite must stay distinct, as Pass waits for exactly the one the handshake
// reports. Failed leaves the switch, so an unexpected value also counts as a failure.
TTransportIo FromTLS(TTLSResult result) {
  switch (result) {
    case TTLSResult::Done: return TTransportIo::Done;
    case TTLSResult::WantRead: return TTransportIo::WantRead;
    case TTLSResult::WantWrite: return TTransportIo::WantWrite;
    case TTLSResult::Closed: return TTransportIo::Closed;
    case TTLSResult::Failed: break;
  }
  return TTransportIo::Failed;
}

// Lets TWebServerCore drive a TLS session through the same calls as a plain socket. It owns the
// session but not the socket, which TWebPeer closes after destroying the transport.
class TTLSTransport : public TWebTransport {
public:
  explicit TTLSTransport(std::unique_ptr<TTLSConnection> session) : FSession(std::move(session)) {}
  TTransportIo Handshake() override { return FromTLS(FSession->Handshake()); }
  TTransportIo Read(char* buffer, size_t size, size_t& received) override {
    return FromTLS(FSession->Read(buffer, size, received));
  }
  TTransportIo Write(const char* data, size_t size, size_t& sent) override {
    return FromTLS(FSession->Write(data, size, sent));
  }
  bool HasBufferedInput() const override { return FSession->HasBufferedInput(); }
  void Shutdown() override { FSession->Shutdown(); }

private:
  std::unique_ptr<TTLSConnection> FSession;
};

}  // namespace

void TWebServer::SetSSL(bool enabled, const std::string& keyFile, const std::string& certificateFile) {
  // Dropped first, so if the new context cannot be made, FTLS stays empty and GetSSLEnabled
  // returns false.
  FTLS.reset();
  if (enabled) FTLS = std::make_shared<TTLSServerContext>(keyFile, certificateFile);
}

std::unique_ptr<TWebTransport> TWebServer::MakeTransport(intptr_t socket) {
  if (!FTLS) return PlainTransport(socket);
  // The null result tells AcceptWaiting to close the socket, which still belongs to it at this
  // point.
  try {
    return std::make_unique<TTLSTransport>(FTLS->Accept(socket));
  } catch (const Exception&) {
    return nullptr;  // this one connection is refused; the server goes on
  }
}
