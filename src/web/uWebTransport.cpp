#include "web/uWebTransport.h"

namespace {

TTransportIo FromSocket(TSocketIo io) {
  switch (io) {
    case TSocketIo::Done:
      return TTransportIo::Done;
    case TSocketIo::WouldBlock:
      return TTransportIo::WantRead;
    case TSocketIo::Closed:
      return TTransportIo::Closed;
    case TSocketIo::Failed:
      break;
  }
  return TTransportIo::Failed;
}

class TPlainTransport : public TWebTransport {
public:
  explicit TPlainTransport(TSocketHandle socket) : FSocket(socket) {}
  TTransportIo Read(char* buffer, size_t size, size_t& received) override {
    return FromSocket(ReceiveFrom(FSocket, buffer, size, received));
  }
  TTransportIo Write(const char* data, size_t size, size_t& sent) override {
    TSocketIo io = SendTo(FSocket, data, size, sent);
    // FromSocket turns WouldBlock into WantRead, which would make the caller wait for input; a
    // blocked send has to wait for room to write.
    return io == TSocketIo::WouldBlock ? TTransportIo::WantWrite : FromSocket(io);
  }

private:
  TSocketHandle FSocket;
};

}  // namespace

std::unique_ptr<TWebTransport> PlainTransport(TSocketHandle socket) {
  return std::make_unique<TPlainTransport>(socket);
}
