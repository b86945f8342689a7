// The web interface behind its server on loopback, as a hostile client or page on the same
// machine attacks it: raw requests, each with the answer it must get, and nothing run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/uMiscUtils.h"
#include "support/TestHttpClient.h"
#include "web/ServedWebServer.h"
#include "web/WebInterfaceFixture.h"

namespace {

using testing::HasSubstr;

class WebInterfaceHostileTest : public WebInterfaceFixture {
protected:
  void Serve(const THttpLimits& limits = {}) {
    Served = std::make_unique<TServedWebServer>(
        [this](TWebRequest& request, TWebResponse& response) { return Web->HandleRequest(request, response); }, limits);
    Web->SetServerNames({"127.0.0.1", Served->Port(), false, {}});
    Own = "127.0.0.1:" + std::to_string(Served->Port());
  }
  ~WebInterfaceHostileTest() override { Served.reset(); }

  // One request on a connection of its own.
  TTestAnswer Ask(const std::string& bytes, bool head = false) {
    TTestHttpClient client(Served->Port());
    EXPECT_TRUE(client.Connected());
    client.Send(bytes);
    return client.Receive(head);
  }

  std::unique_ptr<TServedWebServer> Served;
  std::string Own;  // the Host that names the server
};

TEST_F(WebInterfaceHostileTest, RawRequestsGetTheirAnswersAndRunNothing) {
  AllowCommands(true);
  Serve();
  const std::string host = "Host: " + Own + "\r\n";
  struct TCase {
    std::string Bytes;
    int Status;
  } cases[] = {
      // A rebinding name, a Host that is no host, the right name on another port.
      {"GET /screenshot.png HTTP/1.1\r\nHost: rebind.example:" + std::to_string(Served->Port()) + "\r\n\r\n", 400},
      {"GET /close HTTP/1.1\r\nHost: a b c\r\n\r\n", 400},
      {"GET /close HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", 400},
      {"GET http://rebind.example/close HTTP/1.1\r\n" + host + "\r\n", 400},
      // HEAD and POST change nothing.
      {"HEAD /close HTTP/1.1\r\n" + host + "\r\n", 405},
      {"POST /close HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n", 405},
      // An <img> on another port of this host: "same-site" is another origin.
      {"GET /run?command=x HTTP/1.1\r\n" + host + "Sec-Fetch-Site: same-site\r\n\r\n", 403},
      {"GET /close HTTP/1.1\r\n" + host + "Origin: http://127.0.0.1:1\r\n\r\n", 403},
      {"GET /close HTTP/1.1\r\n" + host + "Referer: http://evil.example/\r\n\r\n", 403},
      // Framing that a proxy would read otherwise.
      {"GET /info HTTP/1.1\r\n" + host + "Dummy: x\nContent-Length: 23\r\n\r\nGET /close HTTP/1.1\r\n\r\n", 400},
      {"GET close HTTP/1.1\r\n" + host + "\r\n", 400},
      {"GET /caf\xC3\xA9 HTTP/1.1\r\n" + host + "\r\n", 400},
      {"POST /info HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\nGET /close HTTP/1.0\r\n\r\n", 400},
      {"GET /info HTTP/1.1\r\n" + host + "Authorization: Basic YTpi\r\nAuthorization: Basic YzpkCg==\r\n\r\n", 400},
      {"POST /info HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n2;\r\nab\r\n0\r\n\r\n", 400},
      // What a sound client may send.
      {"GET http://" + Own + "/info HTTP/1.1\r\nHost: other\r\n\r\n", 200},
      {"GET /info HTTP/1.2\r\n" + host + "\r\n", 200},
      {"GET /info HTTP/1.1\r\nHost: LOCALHOST:" + std::to_string(Served->Port()) + "\r\n\r\n", 200},
  };
  for (const TCase& c : cases) {
    TTestAnswer answer = Ask(c.Bytes, c.Bytes.substr(0, 4) == "HEAD");
    EXPECT_EQ(answer.Status, c.Status) << c.Bytes;
    EXPECT_EQ(answer.Head.substr(0, 9), "HTTP/1.1 ") << c.Bytes;
    // Every answer, refusals included, keeps other sites from framing or sniffing it.
    EXPECT_EQ(answer.Header("X-Frame-Options"), "DENY") << c.Bytes;
    EXPECT_EQ(answer.Header("X-Content-Type-Options"), "nosniff") << c.Bytes;
  }
  EXPECT_TRUE(GuiCommands().Drain().empty());
  TTestAnswer head = Ask("HEAD /close HTTP/1.1\r\n" + host + "\r\n", true);
  EXPECT_EQ(head.Header("Allow"), "GET");
}

TEST_F(WebInterfaceHostileTest, GuessingPasswordsGetsSlow) {
  TWebInterfaceAccess access;
  access.Username = "Admin";
  access.Password = GetMD5Hex("secret");
  SetWebInterfaceAccess(access);
  Serve();
  auto ask = [&](const std::string& authorization) {
    return Ask("GET / HTTP/1.1\r\nHost: " + Own + "\r\nAuthorization: " + authorization + "\r\n\r\n");
  };
  // The scheme in any letter case, followed by more than one space.
  EXPECT_EQ(ask("basic   QWRtaW46c2VjcmV0").Status, 200);  // Admin:secret
  for (uint32_t i = 0; i < TLoginGuard::kFreeFailures; ++i) {
    TTestAnswer refused = ask("Basic QWRtaW46Z3Vlc3M=");  // Admin:guess
    EXPECT_EQ(refused.Status, 401);
    EXPECT_THAT(refused.Body, HasSubstr("<a href=\"/\">"));  // what the browser shows after Cancel
  }
  TTestAnswer waiting = ask("Basic QWRtaW46c2VjcmV0");
  EXPECT_EQ(waiting.Status, 429);
  EXPECT_EQ(waiting.Header("Retry-After"), "1");
}

TEST_F(WebInterfaceHostileTest, SlowAndOversizedHeadsAreAnsweredBeforeTheClose) {
  THttpLimits limits;
  limits.HeadTimeoutMs = 300;
  Serve(limits);
  TTestHttpClient slow(Served->Port());
  slow.Send("GET /info HTTP/1.1\r\n");
  EXPECT_EQ(slow.Receive(false, 5000).Status, 408);

  // Far more than the head limit: the client is still sending when the refusal comes, and its
  // further bytes are read, so that the close does not reset the connection before it reads.
  TTestHttpClient longLine(Served->Port());
  longLine.Send("GET /" + std::string(200000, 'a') + " HTTP/1.1\r\nHost: " + Own + "\r\n\r\n");
  EXPECT_EQ(longLine.Receive().Status, 414);

  TTestHttpClient expecting(Served->Port());
  expecting.Send("POST /info HTTP/1.1\r\nHost: " + Own + "\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n");
  EXPECT_EQ(expecting.Receive(false, 5000).Status, 100);
  expecting.Send("body");
  EXPECT_EQ(expecting.Receive().Status, 200);
}

}  // namespace
