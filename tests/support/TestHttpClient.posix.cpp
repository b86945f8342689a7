/*
 * Gives the test client its POSIX sockets: connecting, sending and receiving with a time limit.
 */
#include "support/TestHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

TSocketHandle TestConnect(uint16_t port) {
  int socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (socket < 0) return kNoSocket;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return kNoSocket;
  }
  return socket;
}

bool TestSendAll(TSocketHandle socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take part of the bytes, hence the loop. Without MSG_NOSIGNAL, a closed peer
    // would raise SIGPIPE and end the test program.
    ssize_t sent = send(static_cast<int>(socket), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

int TestReceive(TSocketHandle socket, char* buffer, size_t size, int timeoutMs) {
  pollfd polled{static_cast<int>(socket), POLLIN, 0};
  if (poll(&polled, 1, timeoutMs) <= 0) return -1;
  ssize_t count = recv(static_cast<int>(socket), buffer, size, 0);
  // A reset counts as a close, so a server that drops the connection abruptly still reads as
  // closed.
  return count < 0 ? (errno == ECONNRESET ? 0 : -1) : static_cast<int>(count);
}
