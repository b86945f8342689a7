#include "web/uWebServer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "web/uHttpConnection.h"
#include "web/uWebAnswer.h"
#include "web/uWebServerCore.h"

namespace {

constexpr int kListenBacklog = 1000;
constexpr size_t kReadChunk = 16 * 1024;
constexpr int kReadsPerPass = 4;      // so one busy client cannot starve the others
constexpr int kAcceptsPerPass = 256;

uint64_t NowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

THttpConnectionLimits ConnectionLimits(const TWebServerLimits& limits) {
  THttpConnectionLimits result;
  result.Head.MaxHeadBytes = limits.MaxHeadBytes;
  result.Head.MaxHeaders = limits.MaxHeaders;
  result.MaxBodyBytes = limits.MaxBodyBytes;
  result.HeadTimeoutMs = limits.HeadTimeoutMs;
  result.IdleTimeoutMs = limits.IdleTimeoutMs;
  return result;
}

}  // namespace

// One accepted connection: its socket, the channel over it and its HTTP state.
struct TWebPeer {
  TWebPeer(TSocketHandle socket, std::unique_ptr<TWebTransport> transport,
           const THttpConnectionLimits& limits, uint64_t nowMs)
      : Socket(socket), Address(PeerAddressOf(socket)), Transport(std::move(transport)), Connection(limits, nowMs) {}
  ~TWebPeer() {
    Transport.reset();  // the TLS session goes before its socket
    CloseSocket(Socket);
  }
  TWebPeer(const TWebPeer&) = delete;
  TWebPeer& operator=(const TWebPeer&) = delete;

  TSocketHandle Socket;
  std::string Address;  // the peer's, for the login's count of failures
  std::unique_ptr<TWebTransport> Transport;
  THttpConnection Connection;
  bool HandshakeDone = false;
  TTransportIo Waiting = TTransportIo::WantRead;  // what the handshake waits for
  bool Dead = false;
};

TWebServerCore::TWebServerCore(TWebServer& server, TSocketHandle listener)
    : FServer(server), FListener(listener) {}

TWebServerCore::~TWebServerCore() {
  FPeers.clear();
  CloseSocket(FListener);
}

void TWebServerCore::Pass(int32_t timeoutMs) {
  std::vector<TSocketWait> waits(FPeers.size() + 1);
  waits[0].Socket = FListener;
  waits[0].WantRead = true;
  bool buffered = false;
  for (size_t i = 0; i < FPeers.size(); ++i) {
    TWebPeer& peer = *FPeers[i];
    TSocketWait& wait = waits[i + 1];
    wait.Socket = peer.Socket;
    if (!peer.HandshakeDone) {
      wait.WantRead = peer.Waiting == TTransportIo::WantRead;
      wait.WantWrite = peer.Waiting == TTransportIo::WantWrite;
    } else {
      wait.WantRead = peer.Connection.WantsInput();
      wait.WantWrite = !peer.Connection.Output().empty();
      buffered = buffered || (wait.WantRead && peer.Transport->HasBufferedInput());
    }
  }
  WaitForSockets(waits, buffered ? 0 : timeoutMs);
  uint64_t now = NowMs();
  for (size_t i = 0; i < FPeers.size(); ++i) {
    bool readable = waits[i + 1].Readable || FPeers[i]->Transport->HasBufferedInput();
    if (readable || waits[i + 1].Writable) Serve(*FPeers[i], now, readable);
  }
  if (waits[0].Readable) AcceptWaiting(now);
  // A head that has taken too long is answered 408 before its connection closes.
  const std::string& software = FServer.GetServerSoftware();
  for (auto& peer : FPeers)
    if (peer->HandshakeDone && !peer->Dead &&
        peer->Connection.AnswerTimeOut(now, [&](TLHTTPStatus status) { return AnswerRefusal(status, software); }))
      Flush(*peer, now);
  std::erase_if(FPeers, [&](const std::unique_ptr<TWebPeer>& peer) {
    return peer->Dead || peer->Connection.Finished() || peer->Connection.TimedOut(now);
  });
}

void TWebServerCore::AcceptWaiting(uint64_t now) {
  THttpConnectionLimits limits = ConnectionLimits(FServer.GetLimits());
  for (int i = 0; i < kAcceptsPerPass; ++i) {
    TSocketHandle socket = AcceptFrom(FListener);
    if (socket == kNoSocket) return;
    if (!MakeRoom()) {
      CloseSocket(socket);
      continue;
    }
    auto transport = FServer.MakeTransport(socket);
    if (!transport) {
      CloseSocket(socket);
      continue;
    }
    FPeers.push_back(std::make_unique<TWebPeer>(socket, std::move(transport), limits, now));
    Serve(*FPeers.back(), now, true);  // a request may already be waiting
  }
}

bool TWebServerCore::MakeRoom() {
  if (FPeers.size() < std::max<size_t>(1, FServer.GetLimits().MaxConnections)) return true;
  // The connection idle for longest goes; one with a request under way is never dropped.
  auto oldest = FPeers.end();
  for (auto it = FPeers.begin(); it != FPeers.end(); ++it)
    if ((*it)->Connection.Idle() &&
        (oldest == FPeers.end() || (*it)->Connection.LastActivityMs() < (*oldest)->Connection.LastActivityMs()))
      oldest = it;
  if (oldest == FPeers.end()) return false;
  FPeers.erase(oldest);
  return true;
}

void TWebServerCore::Serve(TWebPeer& peer, uint64_t now, bool readable) {
  if (peer.Dead) return;
  if (!peer.HandshakeDone) {
    TTransportIo io = peer.Transport->Handshake();
    if (io == TTransportIo::Closed || io == TTransportIo::Failed) {
      peer.Dead = true;
      return;
    }
    peer.Waiting = io;
    peer.HandshakeDone = io == TTransportIo::Done;
    if (!peer.HandshakeDone) return;
  }
  // Only a wake-up for reading reads: on one for writing alone the read would just hear that it
  // would block, and under Wine each socket call is several round trips to its server.
  if (readable) Receive(peer, now);
  const std::string& software = FServer.GetServerSoftware();
  while (!peer.Dead) {
    peer.Connection.Process(
        [&](const THttpRequestHead& head) { return AnswerRequest(head, FServer.OnRequest, software, peer.Address); },
        [&](TLHTTPStatus status) { return AnswerRefusal(status, software); });
    bool answered = !peer.Connection.Output().empty();
    Flush(peer, now);
    // Requests held back while a large answer was queued are answered once it has all left:
    // no wake-up would come for them, as their bytes were already read.
    if (!answered || !peer.Connection.Output().empty() || peer.Connection.Finished()) break;
  }
}

void TWebServerCore::Receive(TWebPeer& peer, uint64_t now) {
  char buffer[kReadChunk];
  for (int i = 0; i < kReadsPerPass && peer.Connection.WantsInput(); ++i) {
    size_t received = 0;
    TTransportIo io = peer.Transport->Read(buffer, sizeof buffer, received);
    if (io == TTransportIo::Done) {
      peer.Connection.Received(std::string_view(buffer, received), now);
      // A short read emptied the socket: asking again would only hear that it would block, and
      // every call costs (a server round trip under Wine). Buffered TLS input is read on.
      if (received < sizeof buffer && !peer.Transport->HasBufferedInput()) return;
      continue;
    }
    if (io == TTransportIo::Closed) peer.Connection.PeerClosed();
    if (io == TTransportIo::Failed) peer.Dead = true;
    return;
  }
}

void TWebServerCore::Flush(TWebPeer& peer, uint64_t now) {
  while (!peer.Connection.Output().empty()) {
    const std::string& output = peer.Connection.Output();
    size_t sent = 0;
    TTransportIo io = peer.Transport->Write(output.data(), output.size(), sent);
    if (io == TTransportIo::Done) {
      peer.Connection.Sent(sent, now);
      continue;
    }
    if (io == TTransportIo::Closed || io == TTransportIo::Failed) peer.Dead = true;
    return;
  }
  if (peer.Connection.Finished()) peer.Transport->Shutdown();
}

void TWebServerCore::CloseAll(bool forced) {
  if (!forced) {
    uint64_t now = NowMs();
    for (auto& peer : FPeers)
      if (peer->HandshakeDone && !peer->Dead) {
        Flush(*peer, now);
        peer->Transport->Shutdown();
      }
  }
  FPeers.clear();
}

TWebServer::TWebServer() = default;

TWebServer::~TWebServer() { Stop(true); }

void TWebServer::Start(uint16_t port, const std::string& address) {
  if (FActive) return;
  FLastError.clear();
  if (!FSockets) FSockets = std::make_unique<TSocketLibrary>();
  TSocketHandle listener = ListenOn(address, port, kListenBacklog, FLastError);
  if (listener == kNoSocket) throw EWebServerError("Failed to start web server: " + FLastError);
  FCore = std::make_unique<TWebServerCore>(*this, listener);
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
  if (timeoutMs != FTimeout) FTimeout = timeoutMs;
  if (FActive) FCore->Pass(FTimeout);
}
