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

enum class THttpBodyKind { None, Length, Chunked };

// The value of the first header of that name in Headers (letter case ignored); empty without one.
std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name);

struct THttpRequestHead {
  std::string Method;
  std::string Target;  // as sent
  bool Http11 = false;  // HTTP/1.1, else HTTP/1.0
  std::vector<std::pair<std::string, std::string>> Headers;  // values without outer blanks
  bool KeepAlive = false;  // the connection may carry another request after this one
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
  int Status = 0;  // with Refused: 400, 403, 405, 431, 501 or 505
};

// Parses the head at the start of bytes. Lines end with CR LF or a bare LF; empty lines before
// the request line are skipped. Refused, before any handler sees it: a head beyond the limits
// (431), a malformed line (400), a version other than HTTP/1.0 or 1.1 (505), a method other than
// GET, HEAD and POST (405 for the other methods of the HTTP standard, 501 for anything else), an
// HTTP/1.1 request without Host (400), a Content-Length that is not a number or that conflicts
// with another one or with a transfer encoding (400), a transfer encoding other than "chunked"
// (501), and a target whose path holds the segment ".." (403).
THttpParseResult ParseRequestHead(std::string_view bytes, THttpRequestHead& head,
                                  const THttpLimits& limits = {});
