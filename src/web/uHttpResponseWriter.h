// The bytes of an HTTP/1.1 answer: status line and headers, and the server's own short page for
// a status that is not 200.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "web/uHttpStatus.h"

struct THttpResponseHead {
  TLHTTPStatus Status = TLHTTPStatus::hsOK;
  std::string ContentType;  // the whole header value; empty: no Content-Type header
  uint64_t ContentLength = 0;
  bool KeepAlive = true;       // else "Connection: close"
  std::string ServerSoftware;  // empty: no "Server" header
  std::string ExtraHeaders;    // whole lines, each ending with CR LF
};

// "Not Found" for 404 and so on; "Unknown" for a code without a text here.
const char* HttpReasonPhrase(TLHTTPStatus status);
// The date as the Date header writes it: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(std::chrono::system_clock::time_point time);
// Status line, Date, Server, Content-Type, Content-Length, Connection, the extra headers and the
// empty line.
std::string WriteResponseHead(const THttpResponseHead& head, std::chrono::system_clock::time_point now);
// A short HTML page naming the status, nothing else ("404 Not Found").
std::string HttpErrorPage(TLHTTPStatus status);
// Whether a status carries no body at all (1xx, 204, 304).
bool StatusHasNoBody(TLHTTPStatus status);
