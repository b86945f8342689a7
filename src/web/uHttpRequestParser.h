// The request head of HTTP/1.0 and HTTP/1.1 (request line and header lines, up to the empty
// line), parsed from the bytes received so far, with the refusals that keep a malformed or
// unwanted request from the request handler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/uHttpLimits.h"
#include "web/uHttpStatus.h"

enum class THttpBodyKind { None, Length, Chunked };

// The value of the first header of that name in Headers (letter case ignored); empty without one.
std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name);

struct THttpRequestHead {
  std::string Method;
  std::string Target;            // as sent, beginning with "/"; of an absolute-form target its path and query
  std::string Authority;         // "host[:port]" of an absolute-form target; empty for the usual form
  bool Http11 = false;           // HTTP/1.1 (or a later 1.x, answered as 1.1), else HTTP/1.0
  bool ExpectsContinue = false;  // "Expect: 100-continue": the client waits before sending the body
  std::vector<std::pair<std::string, std::string>> Headers;  // values without outer blanks
  bool KeepAlive = false;                                    // the connection may carry another request after this one
  THttpBodyKind Body = THttpBodyKind::None;
  uint64_t ContentLength = 0;  // with THttpBodyKind::Length

  // The value of the first header of that name (letter case ignored); empty without one.
  std::string Header(std::string_view name) const { return FindHeader(Headers, name); }
};

enum class THttpParseOutcome {
  Incomplete,  // the head has not ended yet: parse again when more bytes arrived
  Complete,    // Head is filled; Consumed bytes belong to it
  Refused,     // answer Status and close the connection
};

struct THttpParseResult {
  THttpParseOutcome Outcome = THttpParseOutcome::Incomplete;
  size_t Consumed = 0;
  TLHTTPStatus Status = TLHTTPStatus::hsOK;  // with Refused: 400, 403, 405, 414, 431, 501 or 505
};

// Parses the head at the start of bytes. Inside the head every line ends with CR LF; empty lines
// before the request line are skipped (there a bare LF is tolerated) and count towards the head
// limit. The outcome does not depend on how the bytes were split: a prefix of a head is
// Incomplete, or Refused with the status the whole head gets. Refused, before any handler sees
// it: a bare LF or CR inside the head (400), a request line longer than the head limit (414),
// a head beyond the limits (431), a malformed line (400), a target that neither begins with "/"
// nor is an absolute "http" or "https" address, or that holds a byte above 127 (400), a version
// other than HTTP/1.x (505), a method other than GET, HEAD and POST (405 for the other methods of
// the HTTP standard, 501 for anything else), an HTTP/1.1 request without Host (400), two Host or
// two Authorization headers (400), a Content-Length that is not a number or that conflicts with
// another one or with a transfer encoding (400), a transfer encoding other than "chunked" (501)
// or one sent with HTTP/1.0 (400), and a target whose path holds the segment ".." (403).
THttpParseResult ParseRequestHead(std::string_view bytes, THttpRequestHead& head, const THttpLimits& limits = {});

// A chunk's size line of a chunked body, without its CR LF, by the grammar of RFC 9112 7.1: hex
// digits (leading zeros allowed, the value below 2^60), then extensions ";name" or ";name=value"
// with optional blanks around ";" and "="; the value a token or a quoted string. False for
// anything else.
bool ParseChunkSizeLine(std::string_view line, uint64_t& size);
// A header line ("name: value", without its CR LF) as a head or a chunked body's trailer holds it.
bool IsFieldLine(std::string_view line);
