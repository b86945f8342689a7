// A web server for scripts/bench-web.sh: the program's HTTP layer serving one page of a given
// size at every path, on the loopback address, until it is ended.
//   WebPageServer PORT SIZE
#include <cstdlib>
#include <cstdio>

#include "web/uWebServer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: WebPageServer PORT SIZE\n");
    return 2;
  }
  const std::string page(static_cast<size_t>(std::atoi(argv[2])), 'x');
  TWebServer server;
  server.OnRequest = [&page](TWebRequest&, TWebResponse& response) {
    response.Body = page;
    return true;
  };
  try {
    server.Start(static_cast<uint16_t>(std::atoi(argv[1])), "127.0.0.1");
  } catch (const Exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("listening on %u\n", server.GetPort());
  std::fflush(stdout);
  for (;;) server.ProcessEvents(100);
}
