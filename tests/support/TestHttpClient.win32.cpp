/*
 * Gives the test client its Winsock sockets: connecting, sending and receiving with a time limit.
 */
#include "support/TestHttpClient.h"

#include "services/uWinsock.win32.h"

TSocketHandle TestConnect(uint16_t port) {
  SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket == INVALID_SOCKET) return kNoSocket;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    closesocket(socket);
    return kNoSocket;
  }
  return static_cast<TSocketHandle>(socket);
}

bool TestSendAll(TSocketHandle socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take part of the bytes, so the loop goes on with the rest until none is left.
    int sent = send(static_cast<SOCKET>(socket), bytes.data(), static_cast<int>(bytes.size()), 0);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

int TestReceive(TSocketHandle socket, char* buffer, size_t size, int timeoutMs) {
  WSAPOLLFD polled{static_cast<SOCKET>(socket), POLLRDNORM, 0};
  if (WSAPoll(&polled, 1, timeoutMs) <= 0) return -1;
  int count = recv(static_cast<SOCKET>(socket), buffer, static_cast<int>(size), 0);
  // A reset means that the peer is gone, so it is reported as a close; other errors look like a
  // time-out to the caller.
  if (count == SOCKET_ERROR) return WSAGetLastError() == WSAECONNRESET ? 0 : -1;
  return count;
}
