/*
 * Drives an HTTP connection state machine with no socket and no real clock: the tests hand it
 * bytes and times in milliseconds, and read back what it would send. Bytes go in through Received,
 * Process turns completed requests into answers through two callbacks, one for answers and one for
 * refusals, and the text waits in Output until Sent reports it gone. The callbacks return short
 * marks in place of real HTTP answers, so one string comparison shows which requests were
 * answered, how and in which order. The later tests cover time-outs, a peer that closes or does
 * not read, random input and postponed answers.
 */
#include <gtest/gtest.h>

#include <random>

#include "web/uHttpConnection.h"

namespace {

// Answers name the request target, so the order of the answers shows.
class HttpConnection : public ::testing::Test {
protected:
  // Received alone answers nothing; the Process call after it runs the callbacks. Requests come
  // out as "[GET /a]" and refusals as "[refused 400]", so a test can tell them apart in one
  // string.
  void Feed(std::string_view bytes, uint64_t nowMs = 0) {
    Connection.Received(bytes, nowMs);
    Connection.Process([](const THttpRequestHead& head) { return "[" + head.Method + " " + head.Target + "]"; },
                       [](TLHTTPStatus status) { return "[refused " + std::to_string(HTTPStatusCode(status)) + "]"; });
  }
  // The output is copied before Sent, which removes the sent bytes from it. Without the Sent call
  // the next check would see the old answers again.
  std::string TakeOutput() {
    std::string output = Connection.Output();
    Connection.Sent(output.size(), 0);
    return output;
  }

  // Must stay declared above Connection: members are initialised in the order of their
  // declaration, and Connection is built from these limits. The small round values make the
  // deadlines in the tests easy to work out.
  THttpLimits Limits{.MaxBodyBytes = 100, .HeadTimeoutMs = 1000, .IdleTimeoutMs = 5000};
  THttpConnection Connection{Limits, 0};
};

// A complete request without a body. As HTTP/1.1 without a Connection header it leaves the
// connection open, so it can follow other requests to show whether they are still answered.
constexpr const char* kGet = "GET /a HTTP/1.1\r\nHost: h\r\n\r\n";

}  // namespace

// The third request is cut inside its version, so the first Feed gives two answers and the
// fragment waits for its remaining bytes.
TEST_F(HttpConnection, PipelinedRequestsAreAnsweredInTheirOrder) {
  Feed(std::string(kGet) + "HEAD /b HTTP/1.1\r\nHost: h\r\n\r\nGET /c HT");
  EXPECT_EQ(TakeOutput(), "[GET /a][HEAD /b]");
  Feed("TP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(TakeOutput(), "[GET /c]");
  EXPECT_TRUE(Connection.Idle());
  EXPECT_FALSE(Connection.Finished());
}

TEST_F(HttpConnection, RequestBodiesAreDiscarded) {
  // The body is made to look like a request. Its 19 bytes are the 13 here and the 6 that open the
  // next Feed, so the POST is answered only then, and an answer for /x would mean that the body
  // was read as a head.
  Feed("POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 19\r\n\r\nGET /x HTTP/1");
  EXPECT_EQ(TakeOutput(), "");
  Feed(".1\r\n\r\n" + std::string(kGet));
  EXPECT_EQ(TakeOutput(), "[POST /p][GET /a]");
  // The chunk sizes are hexadecimal: 5 covers "GET /" and A covers the ten digits. The extension,
  // the zero chunk and the trailer line must all be consumed too, or the GET after them would not
  // be found at its start.
  Feed(
      "POST /q HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n"
      "5;ext=1\r\nGET /\r\nA\r\n0123456789\r\n0\r\nTrailer: t\r\n\r\n" +
      std::string(kGet));
  EXPECT_EQ(TakeOutput(), "[POST /q][GET /a]");
}

// Content-Length 101 is refused from the head alone, being over the limit of 100. The two chunks
// of hexadecimal 40 are 64 bytes each, so the second size line brings the total to 128 and is
// refused before its data comes. After a refusal, or an HTTP/1.0 answer, the GET that follows gets
// no answer.
TEST_F(HttpConnection, RefusalsEndTheConnection) {
  struct TCase {
    std::string Bytes;
    std::string Output;
  } cases[] = {
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 101\r\n\r\n", "[refused 413]"},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + std::string(64, 'x') + "\r\n40\r\n",
       "[refused 413]"},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "[refused 400]"},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", "[refused 400]"},
      {std::string(kGet) + "DELETE / HTTP/1.1\r\nHost: h\r\n\r\n" + kGet, "[GET /a][refused 405]"},
      {"GET / HTTP/1.0\r\n\r\n" + std::string(kGet), "[GET /]"},  // HTTP/1.0 closes
  };
  for (const auto& c : cases) {
    THttpConnection connection(Limits, 0);
    // Feed and TakeOutput work on the fixture's Connection, so each case swaps a fresh one in.
    // Without this the first refusal would leave the later cases a connection that answers
    // nothing.
    std::swap(connection, Connection);
    Feed(c.Bytes);
    EXPECT_EQ(TakeOutput(), c.Output) << c.Bytes;
    // A refused connection goes on reading until its peer closes, so Finished is checked only
    // after this call.
    Connection.PeerClosed();
    EXPECT_TRUE(Connection.Finished()) << c.Bytes;
    EXPECT_FALSE(Connection.WantsInput());
  }
}

// Raw requests a hostile client sends, each with the answers it must get.
TEST_F(HttpConnection, HostileFraming) {
  // A complete head, so each case that begins with it tests only the chunk framing after it.
  const std::string chunked = "POST /p HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct TCase {
    // The case with a NUL gives its length, 13, because a string built from the plain literal
    // would end at the NUL and the byte under test would be lost.
    std::string Bytes;
    std::string Output;
  } cases[] = {
      // A bare LF ends no header line, so no request hides behind one.
      {"GET /a HTTP/1.1\r\nHost: h\r\nDummy: x\nContent-Length: 23\r\n\r\nGET /hidden HTTP/1.1\r\n\r\n",
       "[refused 400]"},
      {chunked + "2;\r\nab\r\n0\r\n\r\n", "[refused 400]"},
      {chunked + "2 \r\nab\r\n0\r\n\r\n", "[refused 400]"},
      {chunked + "2;x=\"ab\r\nab\r\n0\r\n\r\n", "[refused 400]"},
      {chunked + "2\nab\r\n0\r\n\r\n", "[refused 400]"},
      {chunked + "2\r\nab\n0\r\n\r\n", "[refused 400]"},
      {chunked + "2;x\ry\r\nab\r\n0\r\n\r\n", "[refused 400]"},
      {chunked + std::string("2;x\0\r\nab\r\n0\r\n\r\n", 13), "[refused 400]"},
      {chunked + "2\r\nab\r\n0\r\nno colon\r\n\r\n", "[refused 400]"},
      {chunked + "2\r\nab\r\n0\r\n\n", "[refused 400]"},
      {chunked + "0000000000000002;a=b\r\nab\r\n0\r\nT: t\r\n\r\n" + kGet, "[POST /p][GET /a]"},
      // HTTP/1.0 knows no chunked body: refused rather than read in a way a proxy does not.
      {"POST /p HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + std::string(kGet), "[refused 400]"},
      {"GET close HTTP/1.1\r\nHost: h\r\n\r\n", "[refused 400]"},
      {"GET /" + std::string(200, 'x') + " HTTP/1.1\r\nHost: h\r\n\r\n", "[refused 414]"},
      {"GET / HTTP/1.2\r\nHost: h\r\n\r\n", "[GET /]"},
      // The client waits for "100 Continue" before it sends the body.
      {"POST /p HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n",
       "HTTP/1.1 100 Continue\r\n\r\n"},
      {"POST /p HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 101\r\n\r\n", "[refused 413]"},
  };
  for (const auto& c : cases) {
    // A head limit of 128 bytes lets the 200-character target fail with 414, while the other heads
    // are short enough to be judged by their framing.
    THttpConnection connection(
        {.MaxHeadBytes = 128, .MaxHeaders = 10, .MaxBodyBytes = 100, .HeadTimeoutMs = 1000, .IdleTimeoutMs = 5000}, 0);
    std::swap(connection, Connection);
    Feed(c.Bytes);
    EXPECT_EQ(TakeOutput(), c.Output) << c.Bytes;
  }
}

TEST_F(HttpConnection, ARefusedPeerCanStillReadItsAnswer) {
  Feed("GET close HTTP/1.1\r\nHost: h\r\n\r\n", 0);
  EXPECT_EQ(TakeOutput(), "[refused 400]");
  // Its further bytes are read and dropped, so that closing does not reset the connection.
  EXPECT_TRUE(Connection.WantsInput());
  EXPECT_FALSE(Connection.Finished());
  // These bytes come at 400, so the checks below ask after 400 and 501 ms of quiet. The wait after
  // a refusal is thus far shorter than the idle time-out of 5000.
  Feed(std::string(5000, 'x'), 400);
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_FALSE(Connection.TimedOut(800));
  EXPECT_TRUE(Connection.TimedOut(901));  // quiet for a moment: closed
  Connection.PeerClosed();
  EXPECT_TRUE(Connection.Finished());
}

TEST_F(HttpConnection, AHeadThatTakesTooLongIsAnswered408) {
  auto refuse = [](TLHTTPStatus status) { return "[refused " + std::to_string(HTTPStatusCode(status)) + "]"; };
  // No byte of a request has come, so there is nothing to answer even though the idle limit of
  // 5000 has passed.
  EXPECT_FALSE(Connection.AnswerTimeOut(6000, refuse));  // idle: closed without an answer
  Feed("GET / HTTP/1.1\r\n", 100);
  // The head began at 100 and may take 1000 ms: 1100 is still in time, 1101 is not.
  EXPECT_FALSE(Connection.AnswerTimeOut(1100, refuse));
  EXPECT_TRUE(Connection.AnswerTimeOut(1101, refuse));
  EXPECT_EQ(TakeOutput(), "[refused 408]");
  // The time-out is answered once; a second call must not queue another 408.
  EXPECT_FALSE(Connection.AnswerTimeOut(9000, refuse));
}

TEST_F(HttpConnection, ExpectContinueThenTheBodyThenTheAnswer) {
  // The interim answer comes from the connection itself, not from a callback, and does not count
  // as the answer to the request. The POST mark follows only when both body bytes are in.
  Feed("POST /p HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
  EXPECT_EQ(TakeOutput(), "HTTP/1.1 100 Continue\r\n\r\n");
  Feed("ok");
  EXPECT_EQ(TakeOutput(), "[POST /p]");
}

TEST_F(HttpConnection, TimeOuts) {
  EXPECT_FALSE(Connection.TimedOut(5000));
  // TimedOut only asks and closes nothing, so the same connection can still take a request below.
  EXPECT_TRUE(Connection.TimedOut(5001));  // idle

  THttpConnection unfinished(Limits, 0);
  // The deadline runs from these first bytes, 100 + 1000 = 1100, and the header line at 1000 does
  // not move it. Otherwise a client sending a line now and then could hold the connection open
  // without end.
  unfinished.Received("GET / HTTP/1.1\r\n", 100);
  EXPECT_FALSE(unfinished.TimedOut(1100));
  unfinished.Received("Host: h\r\n", 1000);  // a slow client gets no more time
  EXPECT_TRUE(unfinished.TimedOut(1101));

  // The answer stays unsent here because TakeOutput is not called. The request at 2000 gives it
  // until 7000.
  Feed(kGet, 2000);
  EXPECT_FALSE(Connection.TimedOut(6999));  // the answer is not read yet
  EXPECT_TRUE(Connection.TimedOut(7001));
  // Three bytes taken by the peer count as progress and start the wait anew, so 7001, too late a
  // moment ago, is in time again.
  Connection.Sent(3, 7000);
  EXPECT_FALSE(Connection.TimedOut(7001));
}

TEST_F(HttpConnection, APeerThatClosesGetsWhatItAskedForThenTheEnd) {
  Connection.Received(std::string(kGet) + "GET /b HTTP/1.1\r\n", 0);
  Connection.PeerClosed();
  // Feeds no bytes, only runs Process: the close came before the complete request was answered.
  // The half head of /b can never be completed and must not keep the connection from finishing.
  Feed("");
  EXPECT_EQ(TakeOutput(), "[GET /a]");
  EXPECT_TRUE(Connection.Finished());
}

TEST_F(HttpConnection, APeerThatDoesNotReadIsNotAnsweredWithoutBound) {
  std::string requests;
  for (int i = 0; i < 1000; ++i) requests += kGet;
  // All 1000 requests arrive at once, before any answer is made. Answering them all would queue
  // about 4 MB for a peer that reads nothing.
  Connection.Received(requests, 0);
  Connection.Process([](const THttpRequestHead&) { return std::string(4096, 'x'); },
                     [](TLHTTPStatus) { return std::string(); });
  size_t queued = Connection.Output().size();
  EXPECT_LT(queued, 1000u * 4096);
  // With its output full the connection asks for no more input, so neither side of it grows while
  // the peer does not read.
  EXPECT_FALSE(Connection.WantsInput());
  Connection.Sent(queued, 0);
  // No new bytes are needed: the requests held back are answered once Sent has made room.
  Connection.Process([](const THttpRequestHead&) { return std::string(4096, 'x'); },
                     [](TLHTTPStatus) { return std::string(); });
  EXPECT_GT(Connection.Output().size(), 0u);
}

TEST(HttpConnectionPieces, ArbitraryInputEndsInAnswersOrARefusal) {
  // Pieces of requests put together at random and cut at random places.
  const std::vector<std::string> pieces = {"GET / HTTP/1.1\r\n",
                                           "POST /p HTTP/1.1\r\n",
                                           "Host: h\r\n",
                                           "Content-Length: 3\r\n",
                                           "Transfer-Encoding: chunked\r\n",
                                           "\r\n",
                                           "\n",
                                           "abc",
                                           "3\r\nxyz\r\n",
                                           "0\r\n\r\n",
                                           "ffffffff\r\n",
                                           ":",
                                           " ",
                                           "\r",
                                           std::string(1, '\0'),
                                           "\xff",
                                           "/../",
                                           "Connection: close\r\n",
                                           std::string(300, 'a')};
  // A fixed seed gives the same inputs on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  const THttpLimits limits{
      .MaxHeadBytes = 2048, .MaxHeaders = 10, .MaxBodyBytes = 100, .HeadTimeoutMs = 1000, .IdleTimeoutMs = 1000};
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    // Counts down to and including 0, so an input has 1 to 12 pieces and is never empty.
    for (int i = random() % 12; i >= 0; --i) input += pieces[random() % pieces.size()];
    THttpConnection connection(limits, 0);
    size_t at = 0;
    while (at < input.size() && !connection.Finished()) {
      // Cuts of 1 to 40 bytes, never past the end, fall inside line ends, chunk sizes and header
      // names alike.
      size_t size = std::min<size_t>(input.size() - at, 1 + random() % 40);
      connection.Received(std::string_view(input).substr(at, size), 0);
      connection.Process([](const THttpRequestHead& head) { return "[" + head.Method + "]"; },
                         [](TLHTTPStatus status) { return "[" + std::to_string(HTTPStatusCode(status)) + "]"; });
      connection.Sent(connection.Output().size(), 0);
      at += size;
    }
    connection.PeerClosed();
    // Whatever state the input left, a half head, an open body or a refusal, one more Process and
    // Sent after the close must bring the connection to its end.
    connection.Process([](const THttpRequestHead&) { return std::string("[]"); },
                       [](TLHTTPStatus) { return std::string("[]"); });
    connection.Sent(connection.Output().size(), 0);
    EXPECT_TRUE(connection.Finished()) << input;
  }
}

TEST_F(HttpConnection, APostponedRequestIsAskedForAgainAndHoldsBackTheRest) {
  int asked = 0;
  bool ready = false;
  auto respond = [&](const THttpRequestHead& head) {
    ++asked;
    if (head.Target == "/slow" && !ready) {
      // Postpone is called from inside the callback, and the empty string returned with it is not
      // taken as an answer.
      Connection.Postpone();
      return std::string();
    }
    return "[" + head.Target + "]";
  };
  auto refuse = [](TLHTTPStatus status) { return "[refused " + std::to_string(HTTPStatusCode(status)) + "]"; };
  Connection.Received("GET /slow HTTP/1.1\r\nHost: h\r\n\r\n" + std::string(kGet), 0);
  Connection.Process(respond, refuse);
  EXPECT_EQ(Connection.Output(), "");
  EXPECT_FALSE(Connection.Idle());
  // Neither the head time-out nor the peer's close drops it while its answer is being made.
  EXPECT_FALSE(Connection.TimedOut(100000));
  Connection.PeerClosed();
  Connection.Process(respond, refuse);
  EXPECT_FALSE(Connection.Finished());
  // Processing again does not repeat the question; only Resume does.
  EXPECT_EQ(asked, 1);
  ready = true;
  Connection.Resume();
  Connection.Process(respond, refuse);
  EXPECT_EQ(TakeOutput(), "[/slow][/a]");
  // Twice for /slow, before and after Resume, and once for /a, which had to wait behind it.
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(Connection.Finished());
}

TEST_F(HttpConnection, ALargeAnswerLetsItsBufferGoOnceMostOfItLeft) {
  Connection.Received(kGet, 0);
  Connection.Process([](const THttpRequestHead&) { return std::string(4 << 20, 'x'); },
                     [](TLHTTPStatus) { return std::string(); });
  // Leaves 1000 of 4 MiB. Removing characters from a std::string does not normally give its memory
  // back, so the connection has to do so itself, or a slow reader's last bytes would hold the
  // whole buffer.
  Connection.Sent((4 << 20) - 1000, 0);
  EXPECT_EQ(Connection.Output().size(), 1000u);
  EXPECT_LT(Connection.Output().capacity(), 64u * 1024);
}
