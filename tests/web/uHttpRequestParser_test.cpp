#include <gtest/gtest.h>

#include "web/uHttpRequestParser.h"

namespace {

THttpParseResult Parse(const std::string& bytes, THttpRequestHead& head, THttpLimits limits = {}) {
  return ParseRequestHead(bytes, head, limits);
}

}  // namespace

TEST(HttpRequestParser, ACompleteHead) {
  THttpRequestHead head;
  std::string bytes = "GET /info?x=1 HTTP/1.1\r\nHost: a\r\nX-Name:  v  1 \r\n\r\nnext";
  THttpParseResult result = Parse(bytes, head);
  ASSERT_EQ(result.Outcome, THttpParseOutcome::Complete);
  EXPECT_EQ(bytes.substr(result.Consumed), "next");
  EXPECT_EQ(head.Method, "GET");
  EXPECT_EQ(head.Target, "/info?x=1");
  EXPECT_TRUE(head.Http11);
  EXPECT_EQ(head.Header("x-name"), "v  1");
  EXPECT_EQ(head.Header("Missing"), "");
  EXPECT_TRUE(head.KeepAlive);
  EXPECT_EQ(head.Body, THttpBodyKind::None);
}

TEST(HttpRequestParser, AHeadIsIncompleteUntilItsEmptyLine) {
  std::string bytes = "POST / HTTP/1.0\nContent-Length: 5\n\n";
  THttpRequestHead head;
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(Parse(bytes.substr(0, size), head).Outcome, THttpParseOutcome::Incomplete) << size;
  THttpParseResult result = Parse("\r\n" + bytes, head);
  ASSERT_EQ(result.Outcome, THttpParseOutcome::Complete);
  EXPECT_EQ(result.Consumed, bytes.size() + 2);
  EXPECT_EQ(head.Body, THttpBodyKind::Length);
  EXPECT_EQ(head.ContentLength, 5u);
  EXPECT_FALSE(head.KeepAlive);
}

TEST(HttpRequestParser, ConnectionPersistence) {
  struct TCase {
    const char* Version;
    const char* Connection;
    bool KeepAlive;
  } cases[] = {
      {"HTTP/1.1", "", true},           {"HTTP/1.1", "Connection: close\r\n", false},
      {"HTTP/1.1", "Connection: Keep-Alive, CLOSE\r\n", false},
      {"HTTP/1.0", "", false},          {"HTTP/1.0", "Connection: keep-alive\r\n", true},
  };
  for (const auto& c : cases) {
    THttpRequestHead head;
    std::string bytes = std::string("GET / ") + c.Version + "\r\nHost: h\r\n" + c.Connection + "\r\n";
    ASSERT_EQ(Parse(bytes, head).Outcome, THttpParseOutcome::Complete) << bytes;
    EXPECT_EQ(head.KeepAlive, c.KeepAlive) << bytes;
  }
}

TEST(HttpRequestParser, Refusals) {
  struct TCase {
    std::string Bytes;
    int Status;
  } cases[] = {
      {"GET /a/../b HTTP/1.1\r\nHost: h\r\n\r\n", 403},
      {"GET /a/.. HTTP/1.1\r\nHost: h\r\n\r\n", 403},
      {"GET /.. HTTP/1.0\r\n\r\n", 403},
      {"GET / HTTP/1.1\r\n\r\n", 400},                                    // no Host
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
  };
  for (const auto& c : cases) {
    THttpRequestHead head;
    THttpParseResult result = Parse(c.Bytes, head);
    EXPECT_EQ(result.Outcome, THttpParseOutcome::Refused) << c.Bytes.substr(0, 80);
    EXPECT_EQ(result.Status, c.Status) << c.Bytes.substr(0, 80);
  }
}

TEST(HttpRequestParser, ParentSegmentsOnlyInThePath) {
  for (const char* target : {"/a..b", "/..a", "/a/...", "/x?p=/../", "/a/.b"}) {
    THttpRequestHead head;
    std::string bytes = std::string("GET ") + target + " HTTP/1.0\r\n\r\n";
    EXPECT_EQ(Parse(bytes, head).Outcome, THttpParseOutcome::Complete) << target;
  }
}

TEST(HttpRequestParser, HeaderCountLimit) {
  std::string bytes = "GET / HTTP/1.1\r\nHost: h\r\n";
  for (int i = 0; i < 99; ++i) bytes += "X: " + std::to_string(i) + "\r\n";
  THttpRequestHead head;
  EXPECT_EQ(Parse(bytes + "\r\n", head).Outcome, THttpParseOutcome::Complete);
  THttpParseResult result = Parse(bytes + "Y: 1\r\n\r\n", head);
  EXPECT_EQ(result.Outcome, THttpParseOutcome::Refused);
  EXPECT_EQ(result.Status, 431);
}

TEST(HttpRequestParser, ChunkedBody) {
  THttpRequestHead head;
  ASSERT_EQ(Parse("POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: Chunked\r\n\r\n", head).Outcome,
            THttpParseOutcome::Complete);
  EXPECT_EQ(head.Body, THttpBodyKind::Chunked);
}
