// The TLS choice of the web server: HTTPS sessions over the accepted sockets.
#include <chrono>
#include <string>
#include <string_view>

#include "web/uHttpResponseWriter.h"
#include "web/uTLS.h"
#include "web/uWebServer.h"
#include "web/uWebTransport.h"

namespace {

TTransportIo FromTLS(TTLSResult result) {
  switch (result) {
    case TTLSResult::Done:
      return TTransportIo::Done;
    case TTLSResult::WantRead:
      return TTransportIo::WantRead;
    case TTLSResult::WantWrite:
      return TTransportIo::WantWrite;
    case TTLSResult::Closed:
      return TTransportIo::Closed;
    case TTLSResult::Failed:
      break;
  }
  return TTransportIo::Failed;
}

// Every TLS session begins with a handshake record; anything else is taken for plain HTTP.
constexpr char kTLSHandshakeRecord = 0x16;
constexpr std::string_view kHTTPSRequired = "HTTPS is required: this port speaks HTTPS only.\n";

// The short plain answer to plain HTTP on the HTTPS port. What the client sent is read first, as
// closing over unread bytes would reset the connection before the client read the answer.
void RefusePlainHTTP(TSocketHandle socket) {
  char buffer[4096];
  size_t count = 0;
  for (int i = 0; i < 16 && ReceiveFrom(socket, buffer, sizeof buffer, count) == TSocketIo::Done; ++i) {}
  THttpResponseHead head;
  head.Status = TLHTTPStatus::hsBadRequest;
  head.ContentType = "text/plain; charset=utf-8";
  head.ContentLength = kHTTPSRequired.size();
  head.KeepAlive = false;
  std::string answer = WriteResponseHead(head, std::chrono::system_clock::now()) + std::string(kHTTPSRequired);
  SendTo(socket, answer.data(), answer.size(), count);
  ShutdownSending(socket);
}

class TTLSTransport : public TWebTransport {
public:
  TTLSTransport(TSocketHandle socket, std::unique_ptr<TTLSConnection> session)
      : FSocket(socket), FSession(std::move(session)) {}
  bool HasHandshake() const override { return true; }
  TTransportIo Handshake() override {
    if (!FGreeted) {
      char first = 0;
      size_t received = 0;
      TSocketIo io = PeekFrom(FSocket, &first, 1, received);
      if (io == TSocketIo::WouldBlock) return TTransportIo::WantRead;
      if (io != TSocketIo::Done) return TTransportIo::Closed;
      if (first != kTLSHandshakeRecord) {
        RefusePlainHTTP(FSocket);
        return TTransportIo::Closed;
      }
      FGreeted = true;
    }
    return FromTLS(FSession->Handshake());
  }
  TTransportIo Read(char* buffer, size_t size, size_t& received) override {
    return FromTLS(FSession->Read(buffer, size, received));
  }
  TTransportIo Write(const char* data, size_t size, size_t& sent) override {
    return FromTLS(FSession->Write(data, size, sent));
  }
  bool HasBufferedInput() const override { return FSession->HasBufferedInput(); }
  void Shutdown() override { FSession->Shutdown(); }

private:
  TSocketHandle FSocket;
  std::unique_ptr<TTLSConnection> FSession;
  bool FGreeted = false;  // the client's first byte began a TLS handshake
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
  try {
    return std::make_unique<TTLSTransport>(socket, FTLS->Accept(socket));
  } catch (const Exception&) {
    return nullptr;  // this one connection is refused; the server goes on
  }
}
