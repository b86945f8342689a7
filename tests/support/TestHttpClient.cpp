/*
 * Collects the socket's bytes in FBuffer and cuts complete answers off its front, so bytes of a
 * following answer wait for the next Receive. The time limit covers the whole answer, not each
 * read.
 */
#include "support/TestHttpClient.h"

#include <chrono>

#include "lib/SysUtils.h"

std::string TTestAnswer::Header(std::string_view name) const {
  // Starting at the first line end skips the status line.
  size_t start = Head.find("\r\n");
  while (start != std::string::npos && start + 2 < Head.size()) {
    start += 2;
    size_t end = Head.find("\r\n", start);
    std::string_view line = std::string_view(Head).substr(start, end - start);
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && SameText(line.substr(0, colon), name)) return Trim(line.substr(colon + 1));
    start = end;
  }
  return {};
}

TTestHttpClient::TTestHttpClient(uint16_t port) : FSocket(TestConnect(port)) {}

TTestHttpClient::~TTestHttpClient() { CloseSocket(FSocket); }

bool TTestHttpClient::Send(std::string_view bytes) { return Connected() && TestSendAll(FSocket, bytes); }

bool TTestHttpClient::ReceiveMore(int timeoutMs) {
  if (!Connected() || FClosed) return false;
  char buffer[16384];
  int count = TestReceive(FSocket, buffer, sizeof buffer, timeoutMs);
  // Only a close is remembered; after a time-out the caller may try again.
  if (count == 0) FClosed = true;
  if (count <= 0) return false;
  FBuffer.append(buffer, static_cast<size_t>(count));
  return true;
}

TTestAnswer TTestHttpClient::Receive(bool head, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto left = [&] {
    // At least 1 ms, since the deadline may pass between the check and this call.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(ms < 1 ? 1 : ms);
  };
  size_t end;
  while ((end = FBuffer.find("\r\n\r\n")) == std::string::npos)
    if (Clock::now() >= deadline || !ReceiveMore(left())) return {};
  TTestAnswer answer;
  // Keeps one of the two line ends, so that the last header line is ended too. For "HTTP/1.1 200
  // OK" without headers, end is 15, Head has 17 characters and the body starts at 19.
  answer.Head = FBuffer.substr(0, end + 2);
  size_t length = head ? 0 : static_cast<size_t>(StrToInt64Def(answer.Header("Content-Length"), 0));
  while (FBuffer.size() < end + 4 + length)
    if (Clock::now() >= deadline || !ReceiveMore(left())) return {};
  answer.Body = FBuffer.substr(end + 4, length);
  FBuffer.erase(0, end + 4 + length);
  // The status code follows the nine characters of "HTTP/1.1 ".
  answer.Status = StrToIntDef(answer.Head.substr(9, 3), 0);
  return answer;
}

bool TTestHttpClient::WaitClosed(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!FClosed && std::chrono::steady_clock::now() < deadline) {
    // Only the close matters here; waiting in short slices lets the deadline be checked.
    FBuffer.clear();
    ReceiveMore(100);
  }
  return FClosed;
}
