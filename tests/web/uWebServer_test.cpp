#include "web/uWebServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "support/TLSClient.h"
#include "support/TestHttpClient.h"
#include "web/ServedWebServer.h"

namespace {

// Far more than the loopback socket buffers hold: the server has to wait until the client reads.
constexpr size_t kLargeBodyBytes = 16 << 20;

// The web server on a free loopback port, served by its own thread as the program does.
class WebServer : public ::testing::Test {
protected:
  void Start(const THttpLimits& limits = {}) {
    Served = std::make_unique<TServedWebServer>(
        [this](TWebRequest& request, TWebResponse& response) { return Handle(request, response); }, limits);
    ASSERT_TRUE(Served->Server().GetActive());
  }
  std::unique_ptr<TTestHttpClient> Connect() {
    auto client = std::make_unique<TTestHttpClient>(Served->Port());
    EXPECT_TRUE(client->Connected());
    return client;
  }
  TTestAnswer Ask(TTestHttpClient& client, const std::string& target, const std::string& method = "GET",
                  const std::string& headers = "") {
    client.Send(method + " " + target + " HTTP/1.1\r\nHost: test\r\n" + headers + "\r\n");
    return client.Receive(method == "HEAD");
  }

  bool Handle(TWebRequest& request, TWebResponse& response) {
    ++Handled;
    const std::string& path = request.Path;
    if (path == "/page") {
      response.Body = "hello";
    } else if (path == "/text") {
      response.Body = "plain";
      response.ContentType = "text/plain";
      response.Charset = "";
      response.NoCache = false;
    } else if (path == "/login") {
      response.Status = TLHTTPStatus::hsUnauthorized;
      response.Realm = "K\xC3\xB6ln Web Interface";
      response.Body = "own login page";
    } else if (path == "/missing") {
      response.Status = TLHTTPStatus::hsNotFound;
      response.Body = "own missing page";
    } else if (path == "/redirect") {
      response.Status = TLHTTPStatus::hsFound;
      response.Location = "/page\r\nSet-Cookie: x=1";
    } else if (path == "/fail") {
      throw Exception("C:\\secret\\path.html failed");
    } else if (path == "/echo") {
      response.Body = request.Method + " " + path + " ?" + request.GetQueryString() + " u=" + request.Username +
                      " p=" + request.Password + " id=" + request.GetParameters().at("id");
    } else if (path == "/large") {
      response.Body = std::string(kLargeBodyBytes, 'x');
    } else if (path == "/unhandled") {
      return false;
    } else if (path == "/pending") {
      ++PendingCalls;
      if (Made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        response.Body = "made";
      } else {
        response.Pending = Made;
      }
    }
    return true;  // "/nostream" and the rest: handled without a body
  }

  // Waits until the handler saw that many requests.
  bool WaitHandled(int count) {
    for (int i = 0; i < 1000 && Handled < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Handled >= count;
  }

  std::atomic<int> Handled = 0;
  std::promise<void> MakeIt;  // "/pending" answers once this is set
  std::shared_future<void> Made = MakeIt.get_future().share();
  std::atomic<int> PendingCalls = 0;
  std::unique_ptr<TServedWebServer> Served;
};

}  // namespace

TEST_F(WebServer, AnswersWithTheHeadersOfThePage) {
  Start();
  auto client = Connect();
  TTestAnswer answer = Ask(*client, "/page");
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Body, "hello");
  EXPECT_EQ(answer.Header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(answer.Header("Content-Length"), "5");
  EXPECT_EQ(answer.Header("Connection"), "keep-alive");
  EXPECT_EQ(answer.Header("Cache-Control"), "no-cache, no-store, must-revalidate");
  EXPECT_EQ(answer.Header("Pragma"), "no-cache");
  EXPECT_EQ(answer.Header("Server"), "");
  EXPECT_EQ(answer.Header("Date").size(), 29u) << answer.Head;
  EXPECT_EQ(answer.Header("Date").substr(25), " GMT");
  EXPECT_EQ(answer.Header("X-Frame-Options"), "DENY");
  EXPECT_NE(answer.Header("Content-Security-Policy").find("frame-ancestors 'none'"), std::string::npos);
  EXPECT_EQ(answer.Header("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(answer.Header("Referrer-Policy"), "same-origin");

  answer = Ask(*client, "/text");  // the same connection: kept alive
  EXPECT_EQ(answer.Body, "plain");
  EXPECT_EQ(answer.Header("Content-Type"), "text/plain");
  EXPECT_EQ(answer.Header("Cache-Control"), "");
}

TEST_F(WebServer, HeadSendsTheLengthButNoBody) {
  Start();
  auto client = Connect();
  TTestAnswer answer = Ask(*client, "/page", "HEAD");
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Header("Content-Length"), "5");
  answer = Ask(*client, "/echo?id=7");  // a body sent after HEAD would show up here
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Body, "GET /echo ?id=7 u= p= id=7");
}

TEST_F(WebServer, TwoPipelinedRequestsInOnePacket) {
  Start();
  auto client = Connect();
  client->Send(
      "GET /echo?id=1 HTTP/1.1\r\nHost: a\r\n\r\nPOST /echo?id=2 HTTP/1.1\r\nHost: a\r\n"
      "Content-Length: 4\r\n\r\nbody");
  EXPECT_EQ(client->Receive().Body, "GET /echo ?id=1 u= p= id=1");
  EXPECT_EQ(client->Receive().Body, "POST /echo ?id=2 u= p= id=2");
}

TEST_F(WebServer, ARequestSentWhileALargeAnswerLeavesIsAnsweredAfterIt) {
  Start();
  TSocketLibrary library;
  TSocketHandle socket = TestConnect(Served->Port());
  ASSERT_NE(socket, kNoSocket);
  ASSERT_TRUE(TestSendAll(socket, "GET /large HTTP/1.1\r\nHost: a\r\n\r\n"));
  std::string received;
  std::vector<char> buffer(64 * 1024);
  int count = TestReceive(socket, buffer.data(), buffer.size(), 10000);
  ASSERT_GT(count, 0);
  received.append(buffer.data(), static_cast<size_t>(count));
  // The large answer has begun to leave and fills the buffers: the next request comes meanwhile.
  ASSERT_TRUE(TestSendAll(socket, "GET /echo?id=2 HTTP/1.1\r\nHost: a\r\n\r\n"));
  const std::string echo = "GET /echo ?id=2 u= p= id=2";
  auto endsWithEcho = [&] {
    return received.size() >= echo.size() && received.compare(received.size() - echo.size(), echo.size(), echo) == 0;
  };
  while (!endsWithEcho() && (count = TestReceive(socket, buffer.data(), buffer.size(), 10000)) > 0)
    received.append(buffer.data(), static_cast<size_t>(count));
  CloseSocket(socket);
  size_t bodyStart = received.find("\r\n\r\n") + 4;
  ASSERT_GE(received.size(), bodyStart + kLargeBodyBytes);
  EXPECT_NE(received.find("Content-Length: " + std::to_string(kLargeBodyBytes) + "\r\n"), std::string::npos);
  EXPECT_EQ(std::count(received.begin() + static_cast<ptrdiff_t>(bodyStart),
                       received.begin() + static_cast<ptrdiff_t>(bodyStart + kLargeBodyBytes), 'x'),
            static_cast<ptrdiff_t>(kLargeBodyBytes));
  EXPECT_EQ(received.substr(bodyStart + kLargeBodyBytes, 9), "HTTP/1.1 ");
  EXPECT_TRUE(endsWithEcho());
}

TEST_F(WebServer, RequestTextReachesTheHandlerAsSent) {
  Start();
  auto client = Connect();
  // The credentials are u:p:q in Base64, split at the first colon. The query string arrives
  // undecoded, while the parameter is decoded: %41+b becomes A b. In the second request the * is
  // not Base64; user name and password are then empty, but the handler still runs.
  TTestAnswer answer = Ask(*client, "/echo?id=%41+b&x", "GET", "Authorization: Basic dTpwOnE=\r\n");
  EXPECT_EQ(answer.Body, "GET /echo ?id=%41+b&x u=u p=p:q id=A b");
  answer = Ask(*client, "/echo?id=1", "GET", "Authorization: Basic dTpwOnE*\r\n");
  EXPECT_EQ(answer.Body, "GET /echo ?id=1 u= p= id=1");
}

// A handler's own page for an error status is sent with it; without one the server's page is.
TEST_F(WebServer, StatusPagesKeepTheExtraHeaders) {
  Start();
  auto client = Connect();
  TTestAnswer answer = Ask(*client, "/login");
  EXPECT_EQ(answer.Status, 401);
  EXPECT_EQ(answer.Header("WWW-Authenticate"), "Basic realm=\"K??ln Web Interface\", charset=\"UTF-8\"");
  EXPECT_EQ(answer.Header("Cache-Control"), "no-cache, no-store, must-revalidate");
  EXPECT_EQ(answer.Header("Pragma"), "no-cache");
  EXPECT_EQ(answer.Body, "own login page");

  answer = Ask(*client, "/missing");
  EXPECT_EQ(answer.Status, 404);
  EXPECT_EQ(answer.Body, "own missing page");
  answer = Ask(*client, "/nostream");
  EXPECT_EQ(answer.Status, 404);
  EXPECT_NE(answer.Body.find("404 Not Found"), std::string::npos);

  answer = Ask(*client, "/redirect");
  EXPECT_EQ(answer.Status, 302);
  EXPECT_EQ(answer.Header("Location"), "/page??Set-Cookie: x=1");
  EXPECT_EQ(answer.Header("Set-Cookie"), "");
}

TEST_F(WebServer, AFailingHandlerGivesStatus500AndTheServerGoesOn) {
  Start();
  auto client = Connect();
  for (const char* target : {"/fail", "/unhandled"}) {
    TTestAnswer answer = Ask(*client, target);
    EXPECT_EQ(answer.Status, 500) << target;
    EXPECT_EQ(answer.Body.find("secret"), std::string::npos) << answer.Body;
    EXPECT_EQ(answer.Header("Cache-Control"), "");
  }
  EXPECT_EQ(Ask(*client, "/page").Body, "hello");
}

TEST_F(WebServer, RefusedRequestsNeverReachTheHandler) {
  Start();
  // The head alone decides each case; the body a POST announces is not sent. A body of 100000
  // bytes and a header of 20000 are over the default limits.
  struct TCase {
    std::string Request;
    int Status;
  } cases[] = {
      {"DELETE /page HTTP/1.1\r\nHost: a\r\n\r\n", 405},
      {"GET /a/../page HTTP/1.1\r\nHost: a\r\n\r\n", 403},
      {"GET /page HTTP/1.1\r\n\r\n", 400},
      {"POST /page HTTP/1.1\r\nHost: a\r\nContent-Length: ten\r\n\r\n", 400},
      {"POST /page HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
      {"POST /page HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n", 413},
      {"GET /page HTTP/1.1\r\nHost: a\r\nX: " + std::string(20000, 'x') + "\r\n\r\n", 431},
  };
  for (const auto& c : cases) {
    // A refusal closes the connection, so each case needs its own.
    auto client = Connect();
    client->Send(c.Request);
    TTestAnswer answer = client->Receive();
    EXPECT_EQ(answer.Status, c.Status) << c.Request.substr(0, 60);
    EXPECT_EQ(answer.Header("Connection"), "close");
    EXPECT_TRUE(client->WaitClosed());
  }
  EXPECT_EQ(Handled, 0);
  auto client = Connect();
  EXPECT_EQ(Ask(*client, "/page").Status, 200);
}

TEST_F(WebServer, IdleAndUnfinishedConnectionsAreClosed) {
  THttpLimits limits;
  limits.IdleTimeoutMs = 200;
  limits.HeadTimeoutMs = 200;
  Start(limits);
  auto idle = Connect();
  EXPECT_EQ(Ask(*idle, "/page").Status, 200);
  auto unfinished = Connect();
  unfinished->Send("GET /page HTTP/1.1\r\n");
  EXPECT_TRUE(idle->WaitClosed());
  EXPECT_TRUE(unfinished->WaitClosed());
}

TEST_F(WebServer, APendingAnswerLeavesOnceMadeWhileOtherConnectionsAreServed) {
  Start();
  auto waiting = Connect();
  // The request behind the pending one waits its turn.
  waiting->Send("GET /pending HTTP/1.1\r\nHost: test\r\n\r\nGET /page HTTP/1.1\r\nHost: test\r\n\r\n");
  ASSERT_TRUE(WaitHandled(1));
  auto other = Connect();
  EXPECT_EQ(Ask(*other, "/page").Body, "hello");
  EXPECT_EQ(waiting->Receive(false, 300).Status, 0);
  MakeIt.set_value();
  EXPECT_EQ(waiting->Receive().Body, "made");
  EXPECT_EQ(waiting->Receive().Body, "hello");
  EXPECT_EQ(PendingCalls, 2);
}

TEST_F(WebServer, PastTheCapOfQueuedAnswersALargeAnswerGets503) {
  THttpLimits limits;
  limits.MaxQueuedBytes = 1 << 20;
  Start(limits);
  auto notReading = Connect();
  notReading->Send("GET /large HTTP/1.1\r\nHost: test\r\n\r\n");
  ASSERT_TRUE(WaitHandled(1));
  auto client = Connect();
  TTestAnswer answer = Ask(*client, "/large");
  EXPECT_EQ(answer.Status, 503);
  EXPECT_EQ(answer.Header("Retry-After"), "5");
  EXPECT_EQ(answer.Header("Connection"), "keep-alive");
  EXPECT_EQ(Ask(*client, "/large", "HEAD").Status, 503);
}

TEST_F(WebServer, AtTheConnectionCapTheSlowestConnectionMakesRoom) {
  // Three connections, each idle after an answer or with one byte of a head: the first one goes.
  for (bool partialHeads : {false, true}) {
    SCOPED_TRACE(partialHeads ? "partial heads" : "idle");
    THttpLimits limits;
    limits.MaxConnections = 3;
    Start(limits);
    std::vector<std::unique_ptr<TTestHttpClient>> clients;
    for (int i = 0; i < 3; ++i) {
      clients.push_back(Connect());
      if (partialHeads) {
        clients.back()->Send("G");
      } else {
        EXPECT_EQ(Ask(*clients.back(), "/page").Status, 200);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    auto latest = Connect();
    EXPECT_EQ(Ask(*latest, "/page").Status, 200);
    EXPECT_TRUE(clients[0]->WaitClosed());
    if (!partialHeads) { EXPECT_EQ(Ask(*clients[2], "/page").Status, 200); }
  }
}

TEST_F(WebServer, AHeadArrivingTooSlowlyIsClosedBeforeTheHeadTimeOut) {
  THttpLimits limits;
  limits.HeadGraceMs = 200;
  limits.MinHeadBytesPerSecond = 100;
  Start(limits);
  auto slow = Connect();
  slow->Send("GET /page HTTP/1.1\r\n");
  EXPECT_TRUE(slow->WaitClosed(3000));
  auto quick = Connect();
  EXPECT_EQ(Ask(*quick, "/page").Status, 200);
}

TEST_F(WebServer, ManyIdleConnectionsDoNotDelayANewRequest) {
  Start();
  std::vector<std::unique_ptr<TTestHttpClient>> idle;
  for (int i = 0; i < 200; ++i) idle.push_back(Connect());
  auto client = Connect();
  TTestAnswer answer = Ask(*client, "/page");
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Body, "hello");
}

TEST_F(WebServer, StopClosesTheConnections) {
  Start();
  auto client = Connect();
  EXPECT_EQ(Ask(*client, "/page").Status, 200);
  Served->Stop();
  EXPECT_FALSE(Served->Server().GetActive());
  EXPECT_TRUE(client->WaitClosed());
}

TEST_F(WebServer, APortInUseFailsToStart) {
  Start();
  TWebServer second;
  // The message is checked too, so the exception is caught by hand. rfind from position 0 yields 0
  // only when the text begins with the prefix.
  try {
    second.Start(Served->Port(), "127.0.0.1");
    FAIL() << "started twice on one port";
  } catch (const EWebServerError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Failed to start web server: ", 0), 0u);
    EXPECT_GT(second.GetLastError().size(), 0u);
  }
  EXPECT_FALSE(second.GetActive());
  EXPECT_THROW(second.Start(0, "256.1.1.1"), EWebServerError);
}

TEST_F(WebServer, UnusableTLSFilesLeaveThePlainServer) {
  TWebServer server;
  EXPECT_THROW(server.SetSSL(true, "missing.key", "missing.crt"), Exception);
  // A failed SetSSL must leave the setting off, not half done. Turning it off needs no files.
  EXPECT_FALSE(server.GetSSLEnabled());
  server.SetSSL(false, "", "");
  EXPECT_FALSE(server.GetSSLEnabled());
}

namespace {

bool TLSPage(TWebRequest&, TWebResponse& response) {
  response.Body = "hello";
  return true;
}

std::unique_ptr<TServedWebServer> ServeTLS() {
  return std::make_unique<TServedWebServer>(TLSPage, THttpLimits{}, [](TWebServer& server) {
    server.SetSSL(true, ZENTRIO_TLS_FIXTURES "key.pem", ZENTRIO_TLS_FIXTURES "cert.pem");
  });
}

}  // namespace

TEST(WebServerTLS, PlainHTTPToTheHTTPSPortGetsAPlain400AndAClose) {
  auto served = ServeTLS();
  TTestHttpClient client(served->Port());
  client.Send("GET /page HTTP/1.1\r\nHost: test\r\n\r\n");
  TTestAnswer answer = client.Receive();
  EXPECT_EQ(answer.Status, 400);
  EXPECT_EQ(answer.Header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(answer.Body, "HTTPS is required: this port speaks HTTPS only.\n");
  EXPECT_TRUE(client.WaitClosed());
}

TEST(WebServerTLS, HandshakesAtOnceAllComplete) {
  auto served = ServeTLS();
  TSocketLibrary library;
  std::vector<TSocketHandle> sockets;
  std::vector<std::future<TTLSClientOutcome>> clients;
  for (int i = 0; i < 8; ++i) {
    sockets.push_back(TestConnect(served->Port()));
    clients.push_back(std::async(std::launch::async, RunTLSClient, sockets.back(), kTLS13Version,
                                 "GET /page HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n", 4096));
  }
  for (size_t i = 0; i < clients.size(); ++i) {
    TTLSClientOutcome outcome = clients[i].get();
    EXPECT_TRUE(outcome.Connected) << outcome.Error;
    EXPECT_TRUE(outcome.Reply.ends_with("\r\n\r\nhello")) << outcome.Reply;
    CloseSocket(sockets[i]);
  }
}
