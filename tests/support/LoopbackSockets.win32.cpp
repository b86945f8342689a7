#include "support/LoopbackSockets.h"

#include "services/uWinsock.win32.h"

#include <stdexcept>

namespace {

// Winsock stays started for the whole test program.
void StartWinsock() {
  static TWinsockSession session;
  if (!session.Started()) throw std::runtime_error("Winsock does not start");
}

}  // namespace

TLoopbackSockets::TLoopbackSockets() {
  StartWinsock();
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // The port stays 0, so bind picks a free one; getsockname then writes it into address for
  // connect.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  bool listening = listener != INVALID_SOCKET && bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                   listen(listener, 1) == 0 &&
                   getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  SOCKET client = listening ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) : INVALID_SOCKET;
  SOCKET server = INVALID_SOCKET;
  // One thread can do both ends, because the listen backlog completes the connection before accept
  // is called.
  if (client != INVALID_SOCKET && connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    server = accept(listener, nullptr, nullptr);
  if (listener != INVALID_SOCKET) closesocket(listener);
  FClient = client == INVALID_SOCKET ? -1 : static_cast<intptr_t>(client);
  FServer = server == INVALID_SOCKET ? -1 : static_cast<intptr_t>(server);
  u_long nonBlocking = 1;
  DWORD limit = 30000;
  if (FServer < 0 || ioctlsocket(server, FIONBIO, &nonBlocking) != 0 ||
      setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limit), sizeof limit) != 0) {
    // The destructor does not run when a constructor throws, so whatever was opened is released
    // here.
    Close();
    throw std::runtime_error("no loopback socket pair");
  }
}

TLoopbackSockets::~TLoopbackSockets() { Close(); }

void TLoopbackSockets::Close() {
  if (FServer >= 0) closesocket(static_cast<SOCKET>(FServer));
  if (FClient >= 0) closesocket(static_cast<SOCKET>(FClient));
  FServer = FClient = -1;
}

bool TLoopbackSockets::WaitForServer(bool writable, int milliseconds) const {
  fd_set sockets;
  FD_ZERO(&sockets);
  FD_SET(static_cast<SOCKET>(FServer), &sockets);
  // Whole seconds and the rest in microseconds: 1500 ms gives 1 and 500000.
  timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
  // Winsock ignores the first argument. A time-out returns 0 and an error a negative number, so
  // both give false.
  return select(0, writable ? nullptr : &sockets, writable ? &sockets : nullptr, nullptr, &limit) > 0;
}

bool TLoopbackSockets::SendFromClient(const std::string& data) const {
  return send(static_cast<SOCKET>(FClient), data.data(), static_cast<int>(data.size()), 0) ==
         static_cast<int>(data.size());
}
