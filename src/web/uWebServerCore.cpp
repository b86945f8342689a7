#include "web/uWebServerCore.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "web/uHttpConnection.h"
#include "web/uWebAnswer.h"

namespace {

constexpr size_t kReadChunk = 16 * 1024;
constexpr int kReadsPerPass = 4;  // so one busy client cannot starve the others
constexpr int kAcceptsPerPass = 256;
// A full TLS handshake costs milliseconds of processor time: a pass takes only a few, so that
// a crowd of clients handshaking in a loop cannot hold up the answers to the others.
constexpr int kHandshakesPerPass = 2;
// Answers made on another thread are large (a picture of some megabytes, copied and sent): a pass
// sends only a few, so that a crowd waiting for one picture does not hold up the others.
constexpr int kResumesPerPass = 2;
// How often a pass looks whether an answer made on another thread is ready.
constexpr int32_t kPendingPollMs = 5;
// Past the cap of queued answer bytes small answers (a page, not a picture) are still made, as
// long as the queue holds no more than an eighth beyond the cap.
constexpr size_t kSmallAnswerBytes = 64 * 1024;

uint64_t NowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A head still arriving, past its grace time, below the minimum rate.
bool HeadTooSlow(const THttpConnection& connection, const THttpLimits& limits, uint64_t now) {
  uint64_t bytes = connection.PartialHeadBytes();
  uint64_t elapsed = now - connection.RequestStartMs();
  return bytes > 0 && elapsed > static_cast<uint64_t>(limits.HeadGraceMs) &&
         bytes * 1000 < uint64_t(limits.MinHeadBytesPerSecond) * elapsed;
}

}  // namespace

// One accepted connection: its socket, the channel over it and its HTTP state.
struct TWebPeer {
  TWebPeer(TSocketHandle socket, std::unique_ptr<TWebTransport> transport, const THttpLimits& limits, uint64_t nowMs)
      : Socket(socket),
        Address(PeerAddressOf(socket)),
        Transport(std::move(transport)),
        Connection(limits, nowMs),
        HandshakeDone(!Transport->HasHandshake()) {}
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
  bool HandshakeDone;
  uint64_t PutOffSince = 0;                       // the pass that first put off its handshake step; 0: none waits
  TTransportIo Waiting = TTransportIo::WantRead;  // what the handshake waits for
  bool Dead = false;
  std::shared_future<void> Awaited;  // the answer of the postponed request, made elsewhere
  bool Resumed = false;              // the request is handled again now that it is ready
};

TWebServerCore::TWebServerCore(TWebServer& server, TSocketHandle listener) : FServer(server), FListener(listener) {
  FHandler = [this](TWebRequest& request, TWebResponse& response) {
    if (!FServer.OnRequest || !FServer.OnRequest(request, response)) return false;
    FPending = response.Pending;
    return true;
  };
  FRefuse = [this](TLHTTPStatus status) { return AnswerRefusal(status, FServer.GetServerSoftware()); };
}

TWebServerCore::~TWebServerCore() {
  FPeers.clear();
  CloseSocket(FListener);
}

void TWebServerCore::Pass(int32_t timeoutMs) {
  std::vector<TSocketWait> waits(FPeers.size() + 1);
  waits[0].Socket = FListener;
  waits[0].WantRead = true;
  bool ready = FPutOff, awaiting = false;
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
      ready = ready || (wait.WantRead && peer.Transport->HasBufferedInput());
    }
    awaiting = awaiting || peer.Awaited.valid();
  }
  WaitForSockets(waits, ready ? 0 : awaiting ? std::min(timeoutMs, kPendingPollMs) : timeoutMs);
  uint64_t now = NowMs();
  std::vector<TWebPeer*> handshaking;
  for (size_t i = 0; i < FPeers.size(); ++i) {
    TWebPeer& peer = *FPeers[i];
    bool readable = waits[i + 1].Readable || peer.Transport->HasBufferedInput();
    if (peer.Dead || (!readable && !waits[i + 1].Writable)) continue;
    if (peer.HandshakeDone) Serve(peer, now, readable);
    else handshaking.push_back(&peer);
  }
  StepHandshakes(handshaking, now);
  if (awaiting) ResumeReady(now);
  if (waits[0].Readable) AcceptWaiting(now);
  // A head that has taken too long is answered 408 before its connection closes.
  for (auto& peer : FPeers)
    if (peer->HandshakeDone && !peer->Dead && peer->Connection.AnswerTimeOut(now, FRefuse)) Flush(*peer, now);
  std::erase_if(FPeers, [&](const std::unique_ptr<TWebPeer>& peer) { return Ends(*peer, now); });
}

bool TWebServerCore::Ends(const TWebPeer& peer, uint64_t now) const {
  const THttpConnection& connection = peer.Connection;
  return peer.Dead || connection.Finished() || connection.TimedOut(now) ||
         HeadTooSlow(connection, FServer.GetLimits(), now);
}

void TWebServerCore::StepHandshakes(std::vector<TWebPeer*>& peers, uint64_t now) {
  ++FPass;
  // The longest put off first, then the others in their order.
  auto since = [](const TWebPeer* peer) { return peer->PutOffSince ? peer->PutOffSince : UINT64_MAX; };
  std::stable_sort(peers.begin(), peers.end(), [&](auto* a, auto* b) { return since(a) < since(b); });
  FHandshakesLeft = kHandshakesPerPass;
  FPutOff = false;
  for (TWebPeer* peer : peers)
    if (Handshake(*peer)) Serve(*peer, now, true);
}

bool TWebServerCore::Handshake(TWebPeer& peer) {
  if (FHandshakesLeft == 0) {
    if (!peer.PutOffSince) peer.PutOffSince = FPass;
    FPutOff = true;
    return false;
  }
  --FHandshakesLeft;
  peer.PutOffSince = 0;
  TTransportIo io = peer.Transport->Handshake();
  peer.Dead = io == TTransportIo::Closed || io == TTransportIo::Failed;
  peer.Waiting = io;
  peer.HandshakeDone = io == TTransportIo::Done;
  return peer.HandshakeDone;
}

void TWebServerCore::AcceptWaiting(uint64_t now) {
  const THttpLimits& limits = FServer.GetLimits();
  for (int i = 0; i < kAcceptsPerPass; ++i) {
    TSocketHandle socket = AcceptFrom(FListener);
    if (socket == kNoSocket) return;
    if (!MakeRoom(now)) {
      CloseSocket(socket);
      continue;
    }
    auto transport = FServer.MakeTransport(socket);
    if (!transport) {
      CloseSocket(socket);
      continue;
    }
    FPeers.push_back(std::make_unique<TWebPeer>(socket, std::move(transport), limits, now));
    // A request (or a TLS greeting) may already be waiting.
    TWebPeer& peer = *FPeers.back();
    if (peer.HandshakeDone || Handshake(peer)) Serve(peer, now, true);
  }
}

bool TWebServerCore::MakeRoom(uint64_t now) {
  if (FPeers.size() < std::max<size_t>(1, FServer.GetLimits().MaxConnections)) return true;
  // The time a connection has held its place for each byte of head it delivered: an idle one
  // counts the time since it was last active. One with an answer under way is never dropped.
  auto slowest = FPeers.end();
  uint64_t slowestHeld = 0;
  for (auto it = FPeers.begin(); it != FPeers.end(); ++it) {
    const THttpConnection& connection = (*it)->Connection;
    uint64_t held;
    if (connection.Idle()) held = now - connection.LastActivityMs();
    else if (size_t bytes = connection.PartialHeadBytes()) held = (now - connection.RequestStartMs()) / (bytes + 1);
    else continue;
    if (slowest == FPeers.end() || held > slowestHeld) slowest = it, slowestHeld = held;
  }
  if (slowest == FPeers.end()) return false;
  FPeers.erase(slowest);
  return true;
}

void TWebServerCore::Serve(TWebPeer& peer, uint64_t now, bool readable) {
  if (peer.Dead) return;
  // Only a wake-up for reading reads: on one for writing alone the read would just hear that it
  // would block, and under Wine each socket call is several round trips to its server.
  if (readable) Receive(peer, now);
  while (!peer.Dead) {
    peer.Connection.Process([&](const THttpRequestHead& head) { return Respond(peer, head); }, FRefuse);
    bool answered = !peer.Connection.Output().empty();
    Flush(peer, now);
    // Requests held back while a large answer was queued are answered once it has all left:
    // no wake-up would come for them, as their bytes were already read.
    if (!answered || !peer.Connection.Output().empty() || peer.Connection.Finished()) break;
  }
}

std::string TWebServerCore::Respond(TWebPeer& peer, const THttpRequestHead& head) {
  const std::string& software = FServer.GetServerSoftware();
  size_t cap = FServer.GetLimits().MaxQueuedBytes, queued = QueuedBytes();
  // A resumed request was slow to make: its answer is a large one.
  bool large = std::exchange(peer.Resumed, false);
  if (queued >= cap + cap / 8 || (large && queued >= cap)) return AnswerBusy(head, software);
  std::string answer = AnswerRequest(head, FHandler, software, peer.Address);
  if (FPending.valid()) {
    peer.Awaited = std::exchange(FPending, {});
    peer.Connection.Postpone();
    return {};
  }
  if (queued >= cap && answer.size() > kSmallAnswerBytes) return AnswerBusy(head, software);
  return answer;
}

void TWebServerCore::ResumeReady(uint64_t now) {
  int left = kResumesPerPass;
  for (auto& peer : FPeers) {
    if (left == 0) return;
    if (!peer->Awaited.valid() || peer->Awaited.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      continue;
    --left;
    peer->Awaited = {};
    peer->Resumed = true;
    peer->Connection.Resume();
    Serve(*peer, now, false);
  }
}

size_t TWebServerCore::QueuedBytes() const {
  size_t total = 0;  // the memory held, which a buffer partly sent may hold beyond its bytes
  for (const auto& peer : FPeers) total += peer->Connection.Output().capacity();
  return total;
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
