#include "web/uHttpConnection.h"

#include <algorithm>

namespace {

// Answers are not made further while this much is still queued for a peer that does not read.
constexpr size_t kOutputHighWater = 256 * 1024;
// A chunk-size line or a trailer line longer than this ends the connection.
constexpr size_t kMaxChunkLine = 1024;

enum class TLine { Taken, NeedMore, TooLong };

bool ParseChunkSize(std::string_view line, uint64_t& size) {
  line = line.substr(0, line.find(';'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  if (line.empty() || line.size() > 15) return false;
  size = 0;
  for (char c : line) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return false;
    size = size * 16 + static_cast<uint64_t>(digit);
  }
  return true;
}

TLine TakeLine(std::string& input, std::string& line) {
  size_t end = input.find('\n');
  if (end == std::string::npos) return input.size() > kMaxChunkLine ? TLine::TooLong : TLine::NeedMore;
  if (end > kMaxChunkLine) return TLine::TooLong;
  line.assign(input, 0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  input.erase(0, end + 1);
  return TLine::Taken;
}

}  // namespace

THttpConnection::THttpConnection(const THttpLimits& limits, uint64_t nowMs)
    : FLimits(limits), FRequestStartMs(nowMs), FLastActivityMs(nowMs) {}

void THttpConnection::Received(std::string_view bytes, uint64_t nowMs) {
  if (bytes.empty()) return;
  if (Idle()) FRequestStartMs = nowMs;
  FInput.append(bytes);
  FLastActivityMs = nowMs;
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
  return !FClosing && !FPeerClosed && FInput.size() <= FLimits.MaxHeadBytes;
}

bool THttpConnection::Idle() const {
  return FState == TState::Head && FInput.empty() && FOutput.empty();
}

void THttpConnection::PeerClosed() { FPeerClosed = true; }

bool THttpConnection::TimedOut(uint64_t nowMs) const {
  if ((FClosing && FOutput.empty()) || FState == TState::Postponed) return false;
  bool underWay = FState != TState::Head || !FInput.empty();
  if (underWay && nowMs - FRequestStartMs > static_cast<uint64_t>(FLimits.HeadTimeoutMs)) return true;
  return !underWay && nowMs - FLastActivityMs > static_cast<uint64_t>(FLimits.IdleTimeoutMs);
}

void THttpConnection::Process(const TResponder& respond, const TRefusalWriter& refuse) {
  while (!FClosing && FOutput.size() < kOutputHighWater && Step(respond, refuse)) {
  }
  // The peer sent all it will: an unfinished request is dropped once the rest is answered.
  if (FPeerClosed && !FClosing && FState != TState::Postponed && FOutput.size() < kOutputHighWater)
    FClosing = true;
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
      Refuse(413, refuse);
      return false;
    }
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
  if (taken == TLine::TooLong) {
    Refuse(400, refuse);
    return false;
  }
  if (FState == TState::ChunkSize) {
    if (!ParseChunkSize(line, FBodyLeft)) {
      Refuse(400, refuse);
      return false;
    }
    FBodyTotal += FBodyLeft;
    if (FBodyTotal > FLimits.MaxBodyBytes) {
      Refuse(413, refuse);
      return false;
    }
    FState = FBodyLeft == 0 ? TState::Trailer : TState::ChunkData;
  } else if (FState == TState::ChunkDataEnd) {
    if (!line.empty()) {
      Refuse(400, refuse);
      return false;
    }
    FState = TState::ChunkSize;
  } else if (line.empty()) {  // the end of the trailer
    Answer(respond);
  } else {
    FBodyTotal += line.size();
    if (FBodyTotal > FLimits.MaxBodyBytes + FLimits.MaxHeadBytes) {
      Refuse(431, refuse);
      return false;
    }
  }
  return true;
}

void THttpConnection::Refuse(int status, const TRefusalWriter& refuse) {
  FOutput += refuse(status);
  FInput.clear();
  FClosing = true;
}

void THttpConnection::Answer(const TResponder& respond) {
  std::string answer = respond(FHead);
  if (FPostponed) {
    FState = TState::Postponed;
    return;
  }
  if (FOutput.empty())
    FOutput = std::move(answer);  // a large picture is not copied once more
  else
    FOutput += answer;
  FState = TState::Head;
  if (!FHead.KeepAlive) FClosing = true;
  FRequestStartMs = FLastActivityMs;
}
