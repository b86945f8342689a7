#include "services/uNetCheck.h"

#include "services/uWinsock.win32.h"

#include <algorithm>
#include <cstring>

#include "lib/Utf8.h"
#include "services/uIcmpEcho.h"

namespace {

constexpr uint64_t CancelPollMs = 100;  // how soon a cancelled connect test ends

// A TCP socket closed when it goes out of scope.
class TSocket {
public:
  TSocket() : FSocket(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {}
  ~TSocket() {
    if (Valid()) closesocket(FSocket);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  bool Valid() const { return FSocket != INVALID_SOCKET; }
  SOCKET Handle() const { return FSocket; }

private:
  SOCKET FSocket;
};

// The address bytes are copied as they stand, so they must already be in network order; only the
// port is converted.
sockaddr_in SocketAddress(const TIPv4Address& address, uint16_t port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(port);
  std::memcpy(&result.sin_addr, address.data(), address.size());
  return result;
}

}  // namespace

TStringArray HostNameAddresses() {
  TStringArray list;
  TWinsockSession winsock;
  if (!winsock.Started()) return list;
  char name[256] = {};
  // One byte is held back, so the zeroed buffer stays terminated even when the name fills it.
  if (gethostname(name, sizeof(name) - 1) != 0) return list;
  ADDRINFOW hints{};
  hints.ai_family = AF_INET;
  ADDRINFOW* found = nullptr;
  if (GetAddrInfoW(Widen(name).c_str(), nullptr, &hints, &found) != 0) return list;
  for (ADDRINFOW* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) list.emplace_back(text);
  }
  // The addresses were copied out as text above, so the system's list can go.
  FreeAddrInfoW(found);
  return list;
}

bool CanListenOn(uint16_t port, const std::string& address) {
  TIPv4Address ip;
  if (!ResolveHostIPv4(address, ip)) return false;
  TWinsockSession winsock;
  if (!winsock.Started()) return false;
  TSocket server;
  if (!server.Valid()) return false;
  // Exclusive, so that a port that another program holds (even with address reuse) counts as taken.
  BOOL exclusive = TRUE;
  setsockopt(server.Handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
             sizeof(exclusive));
  sockaddr_in local = SocketAddress(ip, port);
  return bind(server.Handle(), reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0 &&
         listen(server.Handle(), SOMAXCONN) == 0;
}

bool CanConnectTo(const std::string& host, uint16_t port, int32_t timeoutMs, const TProbeCancel* cancelled) {
  TIPv4Address ip;
  if (!ResolveHostIPv4(host, ip)) return false;
  TWinsockSession winsock;
  if (!winsock.Started()) return false;
  TSocket client;
  if (!client.Valid()) return false;
  u_long nonBlocking = 1;
  if (ioctlsocket(client.Handle(), FIONBIO, &nonBlocking) != 0) return false;
  sockaddr_in remote = SocketAddress(ip, port);
  if (connect(client.Handle(), reinterpret_cast<const sockaddr*>(&remote), sizeof(remote)) == 0) return true;
  if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
  // Waits for the connection's first event in short slices, so that a cancelled test ends soon.
  const uint64_t deadline = GetTickCount64() + static_cast<uint64_t>(std::max(timeoutMs, 0));
  for (;;) {
    if (cancelled && cancelled->load()) return false;
    uint64_t now = GetTickCount64();
    if (now >= deadline) return false;
    uint64_t slice = std::min(deadline - now, CancelPollMs);
    timeval wait{0, static_cast<long>(slice * 1000)};
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(client.Handle(), &writable);
    FD_SET(client.Handle(), &failed);
    int ready = select(0, nullptr, &writable, &failed, &wait);
    if (ready < 0) return false;
    if (ready == 0) continue;
    if (!FD_ISSET(client.Handle(), &writable)) return false;  // refused or failed
    int error = 0;
    int size = sizeof(error);
    return getsockopt(client.Handle(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0 && error == 0;
  }
}
