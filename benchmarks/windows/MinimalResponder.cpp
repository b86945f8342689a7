// The floor for scripts/bench-web.sh: the least a WSAPoll server on one thread does to answer
// HTTP/1.1 keep-alive requests (every request, whatever it asks, gets the same page of a given
// size), on the loopback address until it is ended.
//   MinimalResponder PORT SIZE
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// One thread serves all clients from two parallel vectors: entry 0 belongs to the listener, and
// from 1 on polled[i] and input[i] belong to the same client. Both must grow and shrink together,
// or one client's unfinished request would be continued with another's bytes.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: MinimalResponder PORT SIZE\n");
    return 2;
  }
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  const std::string body(static_cast<size_t>(std::atoi(argv[2])), 'x');
  // The connection stays open after an answer, so the client finds the end of the page by
  // Content-Length alone.
  const std::string answer =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: keep-alive\r\n\r\n" + body;
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(std::atoi(argv[1])));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  u_long on = 1;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1000) != 0)
    return 1;
  // Without this the accept loop below would block once the queue of waiting clients is empty.
  ioctlsocket(listener, FIONBIO, &on);
  std::printf("listening on %s\n", argv[1]);
  std::fflush(stdout);
  std::vector<WSAPOLLFD> polled{{listener, POLLRDNORM, 0}};
  std::vector<std::string> input{""};
  char buffer[16384];
  for (;;) {
    WSAPoll(polled.data(), static_cast<ULONG>(polled.size()), 100);
    if (polled[0].revents & POLLRDNORM) {
      for (SOCKET client; (client = accept(listener, nullptr, nullptr)) != INVALID_SOCKET;) {
        ioctlsocket(client, FIONBIO, &on);
        BOOL noDelay = TRUE;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
        polled.push_back({client, POLLRDNORM, 0});
        input.emplace_back();
      }
    }
    // Going backwards, an erase moves only entries already visited. Clients accepted just above
    // have revents 0 and wait for the next poll.
    for (size_t i = polled.size() - 1; i > 0; --i) {
      if (!(polled[i].revents & (POLLRDNORM | POLLHUP | POLLERR))) continue;
      int count = recv(polled[i].fd, buffer, sizeof buffer, 0);
      if (count > 0) {
        input[i].append(buffer, static_cast<size_t>(count));
        // A request ends at its blank line; a partial one stays in input for the next read. For
        // "GET / HTTP/1.1" end is 14 and 18 characters are erased, and two requests in one read
        // get two answers.
        for (size_t end; (end = input[i].find("\r\n\r\n")) != std::string::npos; input[i].erase(0, end + 4))
          send(polled[i].fd, answer.data(), static_cast<int>(answer.size()), 0);
        continue;
      }
      if (count == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) continue;
      closesocket(polled[i].fd);
      polled.erase(polled.begin() + static_cast<long>(i));
      input.erase(input.begin() + static_cast<long>(i));
    }
  }
}
