/*
 * Checks how the start of a byte stream is read as an HTTP request head, and how the size line of
 * a chunk is read. A head is parsed from its first byte on each call and comes out as complete,
 * incomplete or refused with a status; a complete one also tells how many bytes it used. Most
 * tests are tables of short inputs run through one loop, with the input in the failure message.
 * The limits on head size and header count are the defaults unless a test passes its own, and one
 * test cuts the same heads at every place to show that the result does not depend on how the bytes
 * arrive.
 */
#include <gtest/gtest.h>

#include "web/uHttpRequestParser.h"

namespace {

// Without limits of its own a test runs under the default ones, which the tests for long heads and
// for 100 headers rely on.
THttpParseResult Parse(const std::string& bytes, THttpRequestHead& head, THttpLimits limits = {}) {
  return ParseRequestHead(bytes, head, limits);
}

}  // namespace

TEST(HttpRequestParser, ACompleteHead) {
  THttpRequestHead head;
  // The spaces around the value of X-Name must go while the two inside it stay. The bytes after
  // the empty line belong to whatever comes next.
  std::string bytes = "GET /info?x=1 HTTP/1.1\r\nHost: a\r\nX-Name:  v  1 \r\n\r\nnext";
  THttpParseResult result = Parse(bytes, head);
  ASSERT_EQ(result.Outcome, THttpParseOutcome::Complete);
  // Consumed counts the head with its empty line, so the caller can go on reading exactly there.
  EXPECT_EQ(bytes.substr(result.Consumed), "next");
  EXPECT_EQ(head.Method, "GET");
  EXPECT_EQ(head.Target, "/info?x=1");
  EXPECT_TRUE(head.Http11);
  // Header names are found in any letter case, and a missing header reads as an empty string.
  EXPECT_EQ(head.Header("x-name"), "v  1");
  EXPECT_EQ(head.Header("Missing"), "");
  EXPECT_TRUE(head.KeepAlive);
  EXPECT_EQ(head.Body, THttpBodyKind::None);
}

TEST(HttpRequestParser, AHeadIsIncompleteUntilItsEmptyLine) {
  std::string bytes = "POST / HTTP/1.0\r\nContent-Length: 5\r\n\r\n";
  THttpRequestHead head;
  // Covers every proper prefix, the empty one included: a caller may ask after each received byte
  // and must be told to wait.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(Parse(bytes.substr(0, size), head).Outcome, THttpParseOutcome::Incomplete) << size;
  THttpParseResult result = Parse("\r\n\n" + bytes, head);  // leading empty lines are skipped
  ASSERT_EQ(result.Outcome, THttpParseOutcome::Complete);
  // The 3 skipped bytes count as consumed; left out, the caller would start the body 3 bytes too
  // early. The body itself is not counted, and the head is complete though none of its 5 bytes are
  // there.
  EXPECT_EQ(result.Consumed, bytes.size() + 3);
  EXPECT_EQ(head.Body, THttpBodyKind::Length);
  EXPECT_EQ(head.ContentLength, 5u);
  EXPECT_FALSE(head.KeepAlive);
}

// The version sets the default, open for 1.1 and closed for 1.0, and the Connection header
// overrides it. When a list holds both words, close wins, in any letter case.
TEST(HttpRequestParser, ConnectionPersistence) {
  struct TCase {
    const char* Version;
    const char* Connection;
    bool KeepAlive;
  } cases[] = {
      {"HTTP/1.1", "", true},
      {"HTTP/1.1", "Connection: close\r\n", false},
      {"HTTP/1.1", "Connection: Keep-Alive, CLOSE\r\n", false},
      {"HTTP/1.0", "", false},
      {"HTTP/1.0", "Connection: keep-alive\r\n", true},
  };
  for (const auto& c : cases) {
    THttpRequestHead head;
    // An empty Connection adds no header line at all, so those cases test the default of the
    // version.
    std::string bytes = std::string("GET / ") + c.Version + "\r\nHost: h\r\n" + c.Connection + "\r\n";
    ASSERT_EQ(Parse(bytes, head).Outcome, THttpParseOutcome::Complete) << bytes;
    EXPECT_EQ(head.KeepAlive, c.KeepAlive) << bytes;
  }
}

// A known method that is not served gives 405 and an unknown one 501; methods are case-sensitive,
// so "get" is unknown. Too long a request line gives 414, too long a header part 431, in both
// cases even before the end has come. Leading empty lines count towards the size too, or a client
// could send them forever. Repeated Host, Content-Length or Authorization headers are refused,
// since two readers could each pick a different one.
TEST(HttpRequestParser, Refusals) {
  struct TCase {
    std::string Bytes;
    int Status;
  } cases[] = {
      {"GET /a/../b HTTP/1.1\r\nHost: h\r\n\r\n", 403},
      {"GET /a/.. HTTP/1.1\r\nHost: h\r\n\r\n", 403},
      {"GET /.. HTTP/1.0\r\n\r\n", 403},
      {"GET / HTTP/1.1\r\n\r\n", 400},  // no Host
      {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1x\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: -1\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
      {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n", 400},
      {"DELETE / HTTP/1.1\r\nHost: h\r\n\r\n", 405},
      {"PUT / HTTP/1.1\r\nHost: h\r\n\r\n", 405},
      {"BREW / HTTP/1.1\r\nHost: h\r\n\r\n", 501},
      {"get / HTTP/1.1\r\nHost: h\r\n\r\n", 501},
      {"GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
      {"GET / HTTX/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /  HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /\x01 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\n folded\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost h\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\rX: y\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nX: a\x01\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(17000, 'a') + "\r\n\r\n", 431},
      {"GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(17000, 'a'), 431},  // never ends
      {"GET /" + std::string(17000, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n", 414},
      {"GET /" + std::string(17000, 'a'), 414},
      {std::string(16385, '\n') + "GET / HTTP/1.1\r\nHost: h\r\n\r\n", 431},
      // A line ends only with CR LF: a bare LF would hide a second request from a proxy.
      {"GET / HTTP/1.1\r\nHost: h\r\nDummy: x\nContent-Length: 23\r\n\r\n", 400},
      {"GET / HTTP/1.1\nHost: h\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\n\n", 400},
      {"GET / HTTP/1.1\r\nHost: h\r\n\n", 400},
      // The target begins with "/" or is an absolute http(s) address, in visible ASCII.
      {"GET info HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET close HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET * HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET ftp://h/info HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET http:///info HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET http://u@h/info HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /caf\xC3\xA9 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET /\x7F HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"GET / HTTP/3.1\r\nHost: h\r\n\r\n", 505},
      {"GET / HTTP/1.1\r\nHost: h\r\nAuthorization: Basic YTpi\r\nauthorization: Basic YzpkCg==\r\n\r\n", 400},
      {"POST / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
  };
  for (const auto& c : cases) {
    THttpRequestHead head;
    THttpParseResult result = Parse(c.Bytes, head);
    // Some inputs are over 16,000 bytes long, so the message shows only their beginning.
    EXPECT_EQ(result.Outcome, THttpParseOutcome::Refused) << c.Bytes.substr(0, 80);
    EXPECT_EQ(HTTPStatusCode(result.Status), c.Status) << c.Bytes.substr(0, 80);
  }
}

TEST(HttpRequestParser, ParentSegmentsOnlyInThePath) {
  // Only a segment that is exactly ".." is refused, so "/a..b" and "/a/..." pass, and so does
  // "/../" after the question mark, where it is no longer path. The requests are HTTP/1.0 and so
  // need no Host.
  for (const char* target : {"/a..b", "/..a", "/a/...", "/x?p=/../", "/a/.b"}) {
    THttpRequestHead head;
    std::string bytes = std::string("GET ") + target + " HTTP/1.0\r\n\r\n";
    EXPECT_EQ(Parse(bytes, head).Outcome, THttpParseOutcome::Complete) << target;
  }
}

TEST(HttpRequestParser, HeaderCountLimit) {
  std::string bytes = "GET / HTTP/1.1\r\nHost: h\r\n";
  // Host and 99 more make 100 headers, exactly the limit. They come to well under 1000 bytes, so
  // the count and not the size causes the refusal below.
  for (int i = 0; i < 99; ++i) bytes += "X: " + std::to_string(i) + "\r\n";
  THttpRequestHead head;
  EXPECT_EQ(Parse(bytes + "\r\n", head).Outcome, THttpParseOutcome::Complete);
  THttpParseResult result = Parse(bytes + "Y: 1\r\n\r\n", head);
  EXPECT_EQ(result.Outcome, THttpParseOutcome::Refused);
  EXPECT_EQ(result.Status, TLHTTPStatus::hsHeadersTooLarge);
}

TEST(HttpRequestParser, ChunkedBody) {
  THttpRequestHead head;
  // The name of the coding is matched in any letter case. The head is complete without any chunk,
  // as reading the body is the caller's work.
  ASSERT_EQ(Parse("POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: Chunked\r\n\r\n", head).Outcome,
            THttpParseOutcome::Complete);
  EXPECT_EQ(head.Body, THttpBodyKind::Chunked);
}

TEST(HttpRequestParser, AbsoluteTargetsAndLaterVersions) {
  struct TCase {
    const char* Line;
    const char* Target;
    // The host and port as written in an absolute target. It stays empty for a plain path, even
    // though each of these requests has a Host header.
    const char* Authority;
    bool Http11;
  } cases[] = {
      {"GET http://127.0.0.1:8080/info?x=1 HTTP/1.1", "/info?x=1", "127.0.0.1:8080", true},
      {"GET HTTPS://Host HTTP/1.1", "/", "Host", true},
      {"GET http://h?q HTTP/1.1", "/?q", "h", true},
      {"GET / HTTP/1.2", "/", "", true},
      {"GET / HTTP/1.9", "/", "", true},
  };
  for (const auto& c : cases) {
    THttpRequestHead head;
    ASSERT_EQ(Parse(std::string(c.Line) + "\r\nHost: h\r\n\r\n", head).Outcome, THttpParseOutcome::Complete) << c.Line;
    EXPECT_EQ(head.Target, c.Target) << c.Line;
    EXPECT_EQ(head.Authority, c.Authority) << c.Line;
    EXPECT_EQ(head.Http11, c.Http11) << c.Line;
  }
}

TEST(HttpRequestParser, ExpectContinue) {
  THttpRequestHead head;
  ASSERT_EQ(Parse("POST / HTTP/1.1\r\nHost: h\r\nExpect: 100-Continue\r\nContent-Length: 1\r\n\r\n", head).Outcome,
            THttpParseOutcome::Complete);
  EXPECT_TRUE(head.ExpectsContinue);
  // Uses the same head again on purpose: a flag left from the POST would make the server send "100
  // Continue" for a GET.
  ASSERT_EQ(Parse(std::string("GET / HTTP/1.1\r\nHost: h\r\n\r\n"), head).Outcome, THttpParseOutcome::Complete);
  EXPECT_FALSE(head.ExpectsContinue);
}

// Every split of the bytes gives a prefix that is incomplete or refused just as the whole is.
TEST(HttpRequestParser, TheOutcomeDoesNotDependOnWhereTheBytesWereSplit) {
  // Limits this small are reached by short inputs: 70 line feeds pass the 64 bytes, and five
  // headers pass the 4.
  THttpLimits limits{.MaxHeadBytes = 64, .MaxHeaders = 4};
  // Some heads have two faults, such as five headers and no Host. Which of them is reported must
  // not change with the place of the cut.
  const std::string heads[] = {
      "GET / HTTP/1.1\r\nHost: h\r\n\r\n",
      std::string(40, '\n') + "GET / HTTP/1.1\r\nHost: h\r\n\r\n",
      std::string(70, '\n') + "GET / HTTP/1.1\r\n\r\n",
      "GET / HTTP/1.1\r\nHost: h\nX: 1\r\n\r\n",
      "GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(60, 'x') + "\r\n\r\n",
      "GET /" + std::string(70, 'x') + " HTTP/1.1\r\n\r\n",
      "GET / HTTP/1.1\r\nHost: h\r\rX: 1\r\n\r\n",
      "GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n",
  };
  for (const std::string& bytes : heads) {
    THttpRequestHead head;
    THttpParseResult whole = Parse(bytes, head, limits);
    // The whole has to be decided, or there would be nothing to compare the prefixes with.
    ASSERT_NE(whole.Outcome, THttpParseOutcome::Incomplete) << bytes;
    for (size_t size = 0; size < bytes.size(); ++size) {
      THttpParseResult part = Parse(bytes.substr(0, size), head, limits);
      // A prefix may leave the question open, but once it gives a result, more bytes must not
      // change it.
      if (part.Outcome == THttpParseOutcome::Incomplete) continue;
      EXPECT_EQ(part.Outcome, whole.Outcome) << bytes << " cut at " << size;
      EXPECT_EQ(part.Status, whole.Status) << bytes << " cut at " << size;
    }
  }
}

TEST(HttpRequestParser, ChunkSizeLines) {
  // The lines come without their CR LF. Spaces are allowed around ";" and "=" but not at the end,
  // so "a ; name" passes and "a " does not. The size is hexadecimal without sign or prefix: "1aF"
  // is 256 + 160 + 15 = 431. Sixteen digits are accepted when they are mostly leading zeros, but
  // "1000000000000000" is refused for its value, although 2^60 would fit the 64 bits.
  struct TCase {
    std::string Line;
    bool Valid;
    uint64_t Size;
  } cases[] = {
      {"5", true, 5},
      {"0000000000000005", true, 5},  // leading zeros carry no value
      {"1aF", true, 0x1af},
      {"a;name", true, 10},
      {"a ; name = value ;other", true, 10},
      {"a;n=\"quoted ; \\\" text\"", true, 10},
      {"0", true, 0},
      {"", false, 0},
      {"2;", false, 0},
      {"a ", false, 0},
      {"a;x ", false, 0},
      {"a;x=\"open", false, 0},
      {"a;x=\"a\"b", false, 0},
      {"a;x=", false, 0},
      {"a;=v", false, 0},
      {"a;x\ry", false, 0},
      {std::string("a;x\0", 4), false, 0},
      {"a;x=\"\0\"", false, 0},
      {"-1", false, 0},
      {"0x5", false, 0},
      {"1000000000000000", false, 0},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so a size that was never written, even for "0", is
    // noticed.
    uint64_t size = 99;
    EXPECT_EQ(ParseChunkSizeLine(c.Line, size), c.Valid) << c.Line;
    // Only valid lines promise a size; after a refusal its value is left unchecked.
    if (c.Valid) { EXPECT_EQ(size, c.Size) << c.Line; }
  }
}
