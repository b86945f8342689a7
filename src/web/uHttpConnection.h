// One HTTP connection seen as bytes: what arrived goes in, answers come out. It splits the input
// into requests (several may arrive in one packet), discards request bodies, refuses what the
// parser or the limits refuse, and knows when the connection is to be closed. No socket here.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "web/uHttpRequestParser.h"

class THttpConnection {
public:
  // The whole answer (head and body) to a request that passed the parser; the head's KeepAlive
  // says whether the connection stays open after it.
  using TResponder = std::function<std::string(const THttpRequestHead& head)>;
  // The whole answer to a refused request, which ends the connection.
  using TRefusalWriter = std::function<std::string(TLHTTPStatus status)>;

  THttpConnection(const THttpLimits& limits, uint64_t nowMs);

  // Bytes received from the peer.
  void Received(std::string_view bytes, uint64_t nowMs);
  // Answers the complete requests received so far, in their order, while the queued output is
  // small (a client that sends without reading is not answered further until it reads).
  void Process(const TResponder& respond, const TRefusalWriter& refuse);

  // The queued answer bytes, and how many of them left.
  const std::string& Output() const { return FOutput; }
  void Sent(size_t count, uint64_t nowMs);

  // More input is wanted: not closing, and not holding a request's worth already.
  bool WantsInput() const;
  // Nothing more will be sent and nothing more is awaited: the socket is to be closed. After a
  // refusal the peer's further bytes are read and dropped until it closes or has been quiet for
  // a moment (then TimedOut), so that unread bytes do not reset the connection before the peer
  // could read the refusal.
  bool Finished() const;
  // No request under way and nothing queued: a keep-alive connection waiting.
  bool Idle() const;
  // The peer closed its side: what it sent is still answered, then the connection ends.
  void PeerClosed();
  // Whether a time-out has passed: an unfinished request, an idle keep-alive connection or a
  // peer that does not read its answer.
  bool TimedOut(uint64_t nowMs) const;
  // When an unfinished request head has passed its time-out: queues 408 (the connection then
  // ends after it) and returns true, so that the caller sends it. Else false, nothing changed.
  bool AnswerTimeOut(uint64_t nowMs, const TRefusalWriter& refuse);
  uint64_t LastActivityMs() const { return FLastActivityMs; }
  // The bytes of a request head still arriving (0 when none is), and when that request began.
  size_t PartialHeadBytes() const { return FState == TState::Head && FOutput.empty() ? FInput.size() : 0; }
  uint64_t RequestStartMs() const { return FRequestStartMs; }

  // Called by the responder when its answer is not ready: the request is kept (it neither times
  // out nor is dropped when the peer closes its side) and nothing more is answered until Resume,
  // after which Process hands the same request to the responder again.
  void Postpone() { FPostponed = true; }
  void Resume() { FPostponed = false; }

private:
  enum class TState { Head, LengthBody, ChunkSize, ChunkData, ChunkDataEnd, Trailer, Postponed };

  // One step on the buffered input; false when it needs more bytes (or the connection ends).
  bool Step(const TResponder& respond, const TRefusalWriter& refuse);
  void Refuse(TLHTTPStatus status, const TRefusalWriter& refuse);
  void Answer(const TResponder& respond);

  THttpLimits FLimits;
  TState FState = TState::Head;
  std::string FInput;
  std::string FOutput;
  THttpRequestHead FHead;
  uint64_t FBodyLeft = 0;   // bytes of the current length body or chunk still to discard
  uint64_t FBodyTotal = 0;  // body bytes of the current request so far
  bool FClosing = false;
  bool FPeerClosed = false;
  bool FDraining = false;  // refused: further input is dropped until the peer is done
  bool FPostponed = false;
  uint64_t FRequestStartMs = 0;  // when the unfinished request began
  uint64_t FLastActivityMs = 0;
};
