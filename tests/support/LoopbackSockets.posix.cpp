/*
 * The constructor makes the pair within one thread: a temporary listener takes the client's
 * connection, accept yields the server end, and the listener is closed. The two ends then stay
 * open until Close, which serves both the destructor and a failed construction.
 */
#include "support/LoopbackSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

TLoopbackSockets::TLoopbackSockets() {
  // A write to a socket whose peer has gone fails instead of ending the test program.
  signal(SIGPIPE, SIG_IGN);
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still 0, so bind picks a free one; getsockname then writes it into address, where
  // connect needs it.
  bool listening = listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                   listen(listener, 1) == 0 &&
                   getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  FClient = listening ? socket(AF_INET, SOCK_STREAM, 0) : -1;
  // The connection completes in the listener's backlog, so connect returns before accept is
  // called.
  if (FClient >= 0 && connect(FClient, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    FServer = accept(listener, nullptr, nullptr);
  if (listener >= 0) close(listener);
  timeval limit{30, 0};
  if (FServer < 0 || fcntl(FServer, F_SETFL, O_NONBLOCK) != 0 ||
      setsockopt(FClient, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0) {
    // A constructor that throws gets no destructor call, so the ends already open are closed here.
    Close();
    throw std::runtime_error("no loopback socket pair");
  }
}

TLoopbackSockets::~TLoopbackSockets() { Close(); }

void TLoopbackSockets::Close() {
  if (FServer >= 0) close(FServer);
  if (FClient >= 0) close(FClient);
  FServer = FClient = -1;
}

bool TLoopbackSockets::WaitForServer(bool writable, int milliseconds) const {
  pollfd entry{static_cast<int>(FServer), static_cast<short>(writable ? POLLOUT : POLLIN), 0};
  // A peer that hung up also counts as ready; a timeout gives 0 and an error -1, both false.
  return poll(&entry, 1, milliseconds) > 0;
}

bool TLoopbackSockets::SendFromClient(const std::string& data) const {
  return send(static_cast<int>(FClient), data.data(), data.size(), 0) == static_cast<int>(data.size());
}
