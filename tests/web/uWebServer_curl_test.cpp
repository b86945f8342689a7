// The server as a real client sees it: curl over HTTP and HTTPS (natively, where curl and
// openssl are on the path).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/TempFolder.h"
#include "web/ServedWebServer.h"

#ifndef _WIN32
namespace {

bool Page(TWebRequest& request, TWebResponse& response) {
  response.Body = "page of " + request.Path + " for " + request.Username;
  return true;
}

std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
    pclose(pipe);
  }
  return output;
}

bool Available(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0;
}

}  // namespace

TEST(WebServerCurl, KeepAliveAndCredentialsOverHTTP) {
  if (!Available("curl")) GTEST_SKIP() << "no curl";
  TServedWebServer served(Page);
  std::string base = "http://127.0.0.1:" + std::to_string(served.Port());
  // Two URLs in one curl run share one connection.
  std::string output = CommandOutput("curl -s -u 'ann:p w' " + base + "/a " + base + "/b -w ' %{num_connects}'");
  EXPECT_EQ(output, "page of /a for ann 1page of /b for ann 0");
  EXPECT_EQ(CommandOutput("curl -s -o /dev/null -w '%{http_code}' -X DELETE " + base + "/a"), "405");
}

TEST(WebServerCurl, HTTPS) {
  if (!Available("curl") || !Available("openssl")) GTEST_SKIP() << "no curl or openssl";
  TTempFolder folder;
  std::string key = folder / "domain.key", certificate = folder / "domain.crt";
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -days 2 -keyout " + key +
                         " -out " + certificate + " 2>/dev/null")
                            .c_str()),
            0);
  TServedWebServer served(Page, {}, [&](TWebServer& server) { server.SetSSL(true, key, certificate); });
  EXPECT_TRUE(served.Server().GetSSLEnabled());
  std::string base = "https://127.0.0.1:" + std::to_string(served.Port());
  EXPECT_EQ(CommandOutput("curl -sk " + base + "/x " + base + "/y"), "page of /x for page of /y for ");
  // Plain HTTP to the HTTPS port gets the short plain refusal, and the server goes on.
  EXPECT_EQ(CommandOutput("curl -s --max-time 10 -w ' %{http_code}' http://127.0.0.1:" + std::to_string(served.Port()) +
                          "/x"),
            "HTTPS is required: this port speaks HTTPS only.\n 400");
  EXPECT_EQ(CommandOutput("curl -sk " + base + "/z"), "page of /z for ");
}
#endif
