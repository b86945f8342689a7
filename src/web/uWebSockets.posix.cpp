#include "web/uWebSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool MakeNonBlocking(int socket) {
  // The present flags are read first so that setting O_NONBLOCK does not clear them.
  int flags = fcntl(socket, F_GETFL, 0);
  return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Must run directly after the failed call, before anything else can change errno. An interrupted
// call counts as WouldBlock, so it is retried in a later pass.
TSocketIo Failure() {
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return TSocketIo::WouldBlock;
  return errno == ECONNRESET || errno == EPIPE ? TSocketIo::Closed : TSocketIo::Failed;
}

}  // namespace

TSocketLibrary::TSocketLibrary() : FStarted(true) {}
TSocketLibrary::~TSocketLibrary() = default;

TSocketHandle ListenOn(const std::string& address, uint16_t port, int backlog, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  int lookup = getaddrinfo(address.empty() ? "0.0.0.0" : address.c_str(), service.c_str(), &hints, &found);
  if (lookup != 0) {
    error = gai_strerror(lookup);
    return kNoSocket;
  }
  int listener = socket(found->ai_family, SOCK_STREAM, IPPROTO_TCP);
  int on = 1;
  // The chain stops at the first failure. SO_REUSEADDR has to come before bind to let a restarted
  // server bind while old connections linger in TIME_WAIT.
  bool ok = listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
            bind(listener, found->ai_addr, found->ai_addrlen) == 0 && listen(listener, backlog) == 0 &&
            MakeNonBlocking(listener);
  // Taken before freeaddrinfo and close, which may overwrite errno.
  if (!ok) error = std::strerror(errno);
  freeaddrinfo(found);
  if (ok) return listener;
  if (listener >= 0) close(listener);
  return kNoSocket;
}

uint16_t LocalPortOf(TSocketHandle socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(static_cast<int>(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  // The port sits in a different structure for each family, in network byte order, hence ntohs.
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

std::string PeerAddressOf(TSocketHandle socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getpeername(static_cast<int>(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const void* bytes = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&address)->sin_addr);
  return inet_ntop(address.ss_family, bytes, text, sizeof text) ? text : std::string();
}

TSocketHandle AcceptFrom(TSocketHandle listener) {
  int connection = accept(static_cast<int>(listener), nullptr, nullptr);
  if (connection < 0) return kNoSocket;
  int on = 1;
  // Sends small answers without Nagle's delay; the result is ignored because the connection works
  // without it too.
  setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (!MakeNonBlocking(connection)) {
    close(connection);
    return kNoSocket;
  }
  return connection;
}

namespace {

TSocketIo Receive(TSocketHandle socket, char* buffer, size_t size, size_t& received, int flags) {
  received = 0;
  ssize_t count = recv(static_cast<int>(socket), buffer, size, flags);
  if (count == 0) return TSocketIo::Closed;
  if (count < 0) return Failure();
  received = static_cast<size_t>(count);
  return TSocketIo::Done;
}

}  // namespace

TSocketIo ReceiveFrom(TSocketHandle socket, char* buffer, size_t size, size_t& received) {
  return Receive(socket, buffer, size, received, 0);
}

TSocketIo PeekFrom(TSocketHandle socket, char* buffer, size_t size, size_t& received) {
  return Receive(socket, buffer, size, received, MSG_PEEK);
}

TSocketIo SendTo(TSocketHandle socket, const char* data, size_t size, size_t& sent) {
  sent = 0;
  // Without MSG_NOSIGNAL, writing to a closed connection raises SIGPIPE, which ends the process by
  // default; with it, Failure sees EPIPE and reports Closed.
  ssize_t count = send(static_cast<int>(socket), data, size, MSG_NOSIGNAL);
  if (count < 0) return Failure();
  sent = static_cast<size_t>(count);
  return TSocketIo::Done;
}

void ShutdownSending(TSocketHandle socket) { shutdown(static_cast<int>(socket), SHUT_WR); }

void CloseSocket(TSocketHandle socket) {
  if (socket != kNoSocket) close(static_cast<int>(socket));
}

void WaitForSockets(std::vector<TSocketWait>& sockets, int32_t timeoutMs) {
  std::vector<pollfd> polled(sockets.size());
  for (size_t i = 0; i < sockets.size(); ++i) {
    polled[i].fd = static_cast<int>(sockets[i].Socket);
    polled[i].events = static_cast<short>((sockets[i].WantRead ? POLLIN : 0) | (sockets[i].WantWrite ? POLLOUT : 0));
  }
  // A negative timeout would make poll wait without end, so it becomes an immediate check.
  int ready = poll(polled.data(), polled.size(), timeoutMs < 0 ? 0 : timeoutMs);
  for (size_t i = 0; i < sockets.size(); ++i) {
    short events = ready > 0 ? polled[i].revents : 0;
    // poll reports POLLHUP and POLLERR unasked; as Readable they get the peer served, and the next
    // read finds out what happened.
    sockets[i].Readable = (events & (POLLIN | POLLHUP | POLLERR)) != 0;
    sockets[i].Writable = (events & POLLOUT) != 0;
  }
}
