// A plain blocking HTTP client for the web server's tests: raw bytes out, answers parsed back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "web/uWebSockets.h"

struct TTestAnswer {
  int Status = 0;    // 0: no complete answer arrived
  std::string Head;  // status line and headers, line ends included
  std::string Body;
  // The value of the first header of that name (letter case ignored); empty without one.
  std::string Header(std::string_view name) const;
};

class TTestHttpClient {
public:
  // Connects to 127.0.0.1 at the port; Connected() tells whether it worked.
  explicit TTestHttpClient(uint16_t port);
  ~TTestHttpClient();
  TTestHttpClient(const TTestHttpClient&) = delete;
  TTestHttpClient& operator=(const TTestHttpClient&) = delete;

  bool Connected() const { return FSocket != kNoSocket; }
  bool Send(std::string_view bytes);
  // The next answer; a HEAD answer has no body whatever its Content-Length says. Status 0 when
  // none completes within the time limit or the server closes first.
  TTestAnswer Receive(bool head = false, int timeoutMs = 10000);
  // True when the server closes the connection within the time limit (what arrives before
  // is dropped).
  bool WaitClosed(int timeoutMs = 10000);

private:
  // More bytes into FBuffer; false on time-out or close.
  bool ReceiveMore(int timeoutMs);

  TSocketLibrary FLibrary;
  TSocketHandle FSocket = kNoSocket;
  std::string FBuffer;
  bool FClosed = false;
};

// The platform's part: a blocking connection to 127.0.0.1, and one receive that waits up to
// timeoutMs (bytes received, 0 when the peer closed, -1 on time-out or error).
TSocketHandle TestConnect(uint16_t port);
bool TestSendAll(TSocketHandle socket, std::string_view bytes);
int TestReceive(TSocketHandle socket, char* buffer, size_t size, int timeoutMs);
