// The few socket operations the web server needs, non-blocking throughout: Winsock on Windows,
// BSD sockets elsewhere, so that the same server runs in the native tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using TSocketHandle = intptr_t;
constexpr TSocketHandle kNoSocket = -1;

// Done: bytes moved (more than 0). WouldBlock: try again once the socket is ready. Closed: the
// peer ended the connection. Failed: the connection is broken.
enum class TSocketIo { Done, WouldBlock, Closed, Failed };

// The socket library for as long as the object lives (Winsock is started and cleaned up).
class TSocketLibrary {
public:
  TSocketLibrary();
  ~TSocketLibrary();
  TSocketLibrary(const TSocketLibrary&) = delete;
  TSocketLibrary& operator=(const TSocketLibrary&) = delete;

private:
  [[maybe_unused]] bool FStarted = false;  // read by the Winsock side only
};

// A non-blocking TCP socket listening on the numeric address (empty: every address) and port;
// kNoSocket with the system's error text when that fails.
TSocketHandle ListenOn(const std::string& address, uint16_t port, int backlog, std::string& error);
uint16_t LocalPortOf(TSocketHandle socket);
// The numeric address of a connection's peer; empty when it cannot be told.
std::string PeerAddressOf(TSocketHandle socket);
// A waiting connection made non-blocking, or kNoSocket when none waits.
TSocketHandle AcceptFrom(TSocketHandle listener);
TSocketIo ReceiveFrom(TSocketHandle socket, char* buffer, size_t size, size_t& received);
// ReceiveFrom that leaves the bytes in the socket, for the next read to take.
TSocketIo PeekFrom(TSocketHandle socket, char* buffer, size_t size, size_t& received);
TSocketIo SendTo(TSocketHandle socket, const char* data, size_t size, size_t& sent);
// Ends the sending side: the peer reads what was sent, then the end of the stream.
void ShutdownSending(TSocketHandle socket);
void CloseSocket(TSocketHandle socket);

struct TSocketWait {
  TSocketHandle Socket = kNoSocket;
  bool WantRead = false;
  bool WantWrite = false;
  bool Readable = false;  // also set for a closed or failed connection
  bool Writable = false;
};
// Waits up to timeoutMs until one of the sockets is ready, and marks the ready ones.
void WaitForSockets(std::vector<TSocketWait>& sockets, int32_t timeoutMs);
