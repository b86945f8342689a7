#include "web/uWebSockets.h"

#include "services/uWinsock.win32.h"

#include <algorithm>

#include "lib/SysUtils.h"

namespace {

// SOCKET is unsigned and as wide as intptr_t, so INVALID_SOCKET, all bits set, corresponds to
// kNoSocket, -1.
SOCKET Handle(TSocketHandle socket) { return static_cast<SOCKET>(socket); }

bool MakeNonBlocking(SOCKET socket) {
  u_long on = 1;
  return ioctlsocket(socket, FIONBIO, &on) == 0;
}

TSocketIo Failure() {
  int error = WSAGetLastError();
  if (error == WSAEWOULDBLOCK || error == WSAEINTR) return TSocketIo::WouldBlock;
  return error == WSAECONNRESET || error == WSAECONNABORTED || error == WSAESHUTDOWN ? TSocketIo::Closed
                                                                                     : TSocketIo::Failed;
}

}  // namespace

TSocketLibrary::TSocketLibrary() {
  WSADATA data;
  // WSAStartup returns its error directly; asking WSAGetLastError is not possible before it has
  // succeeded.
  FStarted = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

TSocketLibrary::~TSocketLibrary() {
  // Winsock counts startups, so a cleanup without a successful one of its own could end the
  // library for other users in the process.
  if (FStarted) WSACleanup();
}

TSocketHandle ListenOn(const std::string& address, uint16_t port, int backlog, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  int lookup = getaddrinfo(address.empty() ? "0.0.0.0" : address.c_str(), service.c_str(), &hints, &found);
  if (lookup != 0) {
    // getaddrinfo returns the Winsock error code itself here, so the system's message table can
    // name it.
    error = SysErrorMessage(static_cast<uint32_t>(lookup));
    return kNoSocket;
  }
  SOCKET listener = socket(found->ai_family, SOCK_STREAM, IPPROTO_TCP);
  // Exclusive: no other program may bind the same port beside the server and take its requests.
  BOOL on = TRUE;
  // The exclusive option only works when set before bind, and a failure to set it stops the
  // listener from being opened.
  bool ok = listener != INVALID_SOCKET &&
            setsockopt(listener, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof on) == 0 &&
            bind(listener, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0 &&
            listen(listener, backlog) == 0 && MakeNonBlocking(listener);
  // Read before freeaddrinfo and closesocket, so that the text describes the step that failed.
  if (!ok) error = SysErrorMessage(static_cast<uint32_t>(WSAGetLastError()));
  freeaddrinfo(found);
  if (ok) return static_cast<TSocketHandle>(listener);
  if (listener != INVALID_SOCKET) closesocket(listener);
  return kNoSocket;
}

// Returns 0 when the socket has no readable local address.
uint16_t LocalPortOf(TSocketHandle socket) {
  sockaddr_storage address{};
  int size = sizeof address;
  if (getsockname(Handle(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

std::string PeerAddressOf(TSocketHandle socket) {
  sockaddr_storage address{};
  int size = sizeof address;
  if (getpeername(Handle(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const void* bytes = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&address)->sin_addr);
  return inet_ntop(address.ss_family, bytes, text, sizeof text) ? text : std::string();
}

TSocketHandle AcceptFrom(TSocketHandle listener) {
  SOCKET connection = accept(Handle(listener), nullptr, nullptr);
  if (connection == INVALID_SOCKET) return kNoSocket;
  BOOL on = TRUE;
  setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
  // A socket that stayed blocking could halt the whole single-threaded server in one recv, so it
  // is closed instead.
  if (!MakeNonBlocking(connection)) {
    closesocket(connection);
    return kNoSocket;
  }
  return static_cast<TSocketHandle>(connection);
}

namespace {

TSocketIo Receive(TSocketHandle socket, char* buffer, size_t size, size_t& received, int flags) {
  received = 0;
  int count = recv(Handle(socket), buffer, static_cast<int>(std::min<size_t>(size, 1 << 30)), flags);
  if (count == 0) return TSocketIo::Closed;
  if (count == SOCKET_ERROR) return Failure();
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
  // The same cap as for reading. A larger block simply leaves in parts, as sent tells the caller
  // how much went. Winsock raises no signal on a closed connection, so no flag is needed.
  int count = send(Handle(socket), data, static_cast<int>(std::min<size_t>(size, 1 << 30)), 0);
  if (count == SOCKET_ERROR) return Failure();
  sent = static_cast<size_t>(count);
  return TSocketIo::Done;
}

void ShutdownSending(TSocketHandle socket) { shutdown(Handle(socket), SD_SEND); }

void CloseSocket(TSocketHandle socket) {
  if (socket != kNoSocket) closesocket(Handle(socket));
}

void WaitForSockets(std::vector<TSocketWait>& sockets, int32_t timeoutMs) {
  std::vector<WSAPOLLFD> polled(sockets.size());
  for (size_t i = 0; i < sockets.size(); ++i) {
    polled[i].fd = Handle(sockets[i].Socket);
    polled[i].events =
        static_cast<SHORT>((sockets[i].WantRead ? POLLRDNORM : 0) | (sockets[i].WantWrite ? POLLWRNORM : 0));
  }
  int ready = WSAPoll(polled.data(), static_cast<ULONG>(polled.size()), timeoutMs < 0 ? 0 : timeoutMs);
  for (size_t i = 0; i < sockets.size(); ++i) {
    SHORT events = ready > 0 ? polled[i].revents : 0;
    sockets[i].Readable = (events & (POLLRDNORM | POLLHUP | POLLERR)) != 0;
    sockets[i].Writable = (events & POLLWRNORM) != 0;
  }
}
