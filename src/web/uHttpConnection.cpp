#include "web/uHttpConnection.h"

#include <algorithm>

namespace {

// Answers are not made further while this much is still queued for a peer that does not read.
constexpr size_t kOutputHighWater = 256 * 1024;
// A chunk-size line or a trailer line longer than this ends the connection.
constexpr size_t kMaxChunkLine = 1024;

// After a refusal the peer's further bytes are read and dropped until it has been quiet this long
// (or for at most the longer time), so that closing with unread input does not reset the
// connection before the peer could read the refusal.
constexpr uint64_t kDrainQuietMs = 500;
constexpr uint64_t kDrainMaxMs = 3000;

enum class TLine { Taken, NeedMore, Malformed };

// One line of a chunked body's framing, ending with CR LF (a bare LF or CR is malformed).
TLine TakeLine(std::string& input, std::string& line) {
  size_t end = input.find_first_of("\r\n");
  if (end == std::string::npos) return input.size() > kMaxChunkLine ? TLine::Malformed : TLine::NeedMore;
  if (end > kMaxChunkLine || input[end] == '\n') return TLine::Malformed;
  if (end + 1 == input.size()) return TLine::NeedMore;
  if (input[end + 1] != '\n') return TLine::Malformed;
  line.assign(input, 0, end);
  input.erase(0, end + 2);
  return TLine::Taken;
}

}  // namespace

THttpConnection::THttpConnection(const THttpLimits& limits, uint64_t nowMs)
    : FLimits(limits), FRequestStartMs(nowMs), FLastActivityMs(nowMs) {}

void THttpConnection::Received(std::string_view bytes, uint64_t nowMs) {
  if (bytes.empty()) return;
  FLastActivityMs = nowMs;
  if (FDraining) return;
  if (Idle()) FRequestStartMs = nowMs;
  FInput.append(bytes);
}

void THttpConnection::Sent(size_t count, uint64_t nowMs) {
  if (count == 0) return;
  FOutput.erase(0, count);
  // A large answer's buffer is let go once most of it left: else every client that was sent a
  // picture would hold a picture's worth of memory for as long as it stays connected.
  if (FOutput.capacity() > kOutputHighWater && FOutput.size() < FOutput.capacity() / 4) FOutput.shrink_to_fit();
  FLastActivityMs = nowMs;
}

bool THttpConnection::WantsInput() const {
  if (FDraining) return !FPeerClosed;
  return !FClosing && !FPeerClosed && FInput.size() <= FLimits.MaxHeadBytes;
}

bool THttpConnection::Idle() const { return FState == TState::Head && FInput.empty() && FOutput.empty(); }

void THttpConnection::PeerClosed() { FPeerClosed = true; }

bool THttpConnection::Finished() const { return FClosing && FOutput.empty() && (!FDraining || FPeerClosed); }

bool THttpConnection::TimedOut(uint64_t nowMs) const {
  if (FDraining && FOutput.empty())
    return nowMs - FLastActivityMs > kDrainQuietMs || nowMs - FRequestStartMs > kDrainMaxMs;
  if ((FClosing && FOutput.empty()) || FState == TState::Postponed) return false;
  bool underWay = FState != TState::Head || !FInput.empty();
  if (underWay && nowMs - FRequestStartMs > static_cast<uint64_t>(FLimits.HeadTimeoutMs)) return true;
  return !underWay && nowMs - FLastActivityMs > static_cast<uint64_t>(FLimits.IdleTimeoutMs);
}

bool THttpConnection::AnswerTimeOut(uint64_t nowMs, const TRefusalWriter& refuse) {
  bool headUnderWay = FState == TState::Head && !FInput.empty() && FOutput.empty() && !FClosing;
  if (!headUnderWay || nowMs - FRequestStartMs <= static_cast<uint64_t>(FLimits.HeadTimeoutMs)) return false;
  FLastActivityMs = nowMs;
  Refuse(TLHTTPStatus::hsRequestTimeout, refuse);
  return true;
}

void THttpConnection::Process(const TResponder& respond, const TRefusalWriter& refuse) {
  while (!FClosing && FOutput.size() < kOutputHighWater && Step(respond, refuse)) {}
  // The peer sent all it will: an unfinished request is dropped once the rest is answered.
  if (FPeerClosed && !FClosing && FState != TState::Postponed && FOutput.size() < kOutputHighWater) FClosing = true;
}

bool THttpConnection::Step(const TResponder& respond, const TRefusalWriter& refuse) {
  if (FState == TState::Postponed) {
    if (FPostponed) return false;
    Answer(respond);
    return true;
  }
  if (FState == TState::Head) {
    if (FInput.empty()) return false;
    THttpParseResult result = ParseRequestHead(FInput, FHead, FLimits);
    if (result.Outcome == THttpParseOutcome::Incomplete) return false;
    if (result.Outcome == THttpParseOutcome::Refused) {
      Refuse(result.Status, refuse);
      return false;
    }
    FInput.erase(0, result.Consumed);
    FBodyTotal = 0;
    if (FHead.Body == THttpBodyKind::None) {
      Answer(respond);
      return true;
    }
    if (FHead.Body == THttpBodyKind::Length && FHead.ContentLength > FLimits.MaxBodyBytes) {
      Refuse(TLHTTPStatus::hsPayloadTooLarge, refuse);
      return false;
    }
    // The client waits for this before it sends the body; the final answer follows the body.
    if (FHead.ExpectsContinue && FHead.Http11) FOutput += "HTTP/1.1 100 Continue\r\n\r\n";
    FBodyLeft = FHead.ContentLength;
    FState = FHead.Body == THttpBodyKind::Length ? TState::LengthBody : TState::ChunkSize;
    return true;
  }
  if (FState == TState::LengthBody || FState == TState::ChunkData) {
    size_t count = static_cast<size_t>(std::min<uint64_t>(FBodyLeft, FInput.size()));
    FInput.erase(0, count);
    FBodyLeft -= count;
    if (FBodyLeft > 0) return false;
    if (FState == TState::ChunkData) {
      FState = TState::ChunkDataEnd;
      return true;
    }
    Answer(respond);
    return true;
  }
  std::string line;
  TLine taken = TakeLine(FInput, line);
  if (taken == TLine::NeedMore) return false;
  if (taken == TLine::Malformed) {
    Refuse(TLHTTPStatus::hsBadRequest, refuse);
    return false;
  }
  if (FState == TState::ChunkSize) {
    if (!ParseChunkSizeLine(line, FBodyLeft)) {
      Refuse(TLHTTPStatus::hsBadRequest, refuse);
      return false;
    }
    FBodyTotal += FBodyLeft;
    if (FBodyTotal > FLimits.MaxBodyBytes) {
      Refuse(TLHTTPStatus::hsPayloadTooLarge, refuse);
      return false;
    }
    FState = FBodyLeft == 0 ? TState::Trailer : TState::ChunkData;
  } else if (FState == TState::ChunkDataEnd) {
    if (!line.empty()) {
      Refuse(TLHTTPStatus::hsBadRequest, refuse);
      return false;
    }
    FState = TState::ChunkSize;
  } else if (line.empty()) {  // the end of the trailer
    Answer(respond);
  } else if (!IsFieldLine(line)) {
    Refuse(TLHTTPStatus::hsBadRequest, refuse);
    return false;
  } else {
    FBodyTotal += line.size();
    if (FBodyTotal > FLimits.MaxBodyBytes + FLimits.MaxHeadBytes) {
      Refuse(TLHTTPStatus::hsHeadersTooLarge, refuse);
      return false;
    }
  }
  return true;
}

void THttpConnection::Refuse(TLHTTPStatus status, const TRefusalWriter& refuse) {
  FOutput += refuse(status);
  FInput.clear();
  FClosing = true;
  FDraining = true;
  FRequestStartMs = FLastActivityMs;
}

void THttpConnection::Answer(const TResponder& respond) {
  std::string answer = respond(FHead);
  if (FPostponed) {
    FState = TState::Postponed;
    return;
  }
  if (FOutput.empty()) FOutput = std::move(answer);  // a large picture is not copied once more
  else FOutput += answer;
  FState = TState::Head;
  if (!FHead.KeepAlive) FClosing = true;
  FRequestStartMs = FLastActivityMs;
}
