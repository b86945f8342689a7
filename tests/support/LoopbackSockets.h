// Two connected TCP sockets over the loopback address, the way the web server holds its
// connections: the server end non-blocking, the client end blocking with a receive limit of 30
// seconds, so that a peer that never answers fails a test instead of hanging it.
#pragma once
#include <cstdint>
#include <string>

class TLoopbackSockets {
public:
  // Raises std::runtime_error when the pair cannot be made.
  TLoopbackSockets();
  ~TLoopbackSockets();
  TLoopbackSockets(const TLoopbackSockets&) = delete;
  TLoopbackSockets& operator=(const TLoopbackSockets&) = delete;

  intptr_t Server() const { return FServer; }
  intptr_t Client() const { return FClient; }
  // Sends raw bytes from the client end; false when they did not all go.
  bool SendFromClient(const std::string& data) const;
  // Waits until the server end is readable (or writable); false when the limit passed first.
  bool WaitForServer(bool writable, int milliseconds) const;

private:
  void Close();

  intptr_t FServer = -1;
  intptr_t FClient = -1;
};
