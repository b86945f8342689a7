#include "web/uHttpRequestParser.h"

#include <algorithm>

#include "lib/SysUtils.h"

namespace {

// Token characters of a method or header name.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar); }

// Visible ASCII only: no control character, no blank, no byte above 127 (a browser sends those
// percent-encoded, so a raw one is a client that means something else by them).
bool IsTargetText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte > 32 && byte < 127;
  });
}

// A header value may hold blanks but no control character except the tab.
bool IsFieldValue(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 32 && byte != 127);
  });
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether the path holds the segment "..": a "/" followed by ".." and then "/" or the end.
bool HasParentSegment(std::string_view path) {
  // A match that is no whole segment does not end the search: in "/..a/../b" the one at 0 is
  // followed by "a", and the one at 4 by "/", which gives true.
  for (size_t at = path.find("/.."); at != std::string_view::npos; at = path.find("/..", at + 1)) {
    size_t after = at + 3;
    if (after == path.size() || path[after] == '/') return true;
  }
  return false;
}

// 0 for GET, HEAD and POST; 405 for the other standard methods; 501 for any other token.
TLHTTPStatus MethodRefusal(std::string_view method) {
  for (std::string_view allowed : {"GET", "HEAD", "POST"})
    if (method == allowed) return TLHTTPStatus::hsOK;
  for (std::string_view known : {"PUT", "DELETE", "OPTIONS", "TRACE", "CONNECT", "PATCH"})
    if (method == known) return TLHTTPStatus::hsNotAllowed;
  return TLHTTPStatus::hsNotImplemented;
}

// Whether a comma-separated header value lists the option (letter case ignored).
bool ListsOption(std::string_view value, std::string_view option) {
  while (!value.empty()) {
    size_t comma = value.find(',');
    // Without a comma the count is npos, and substr takes the whole rest as the last item.
    if (SameText(TrimBlanks(value.substr(0, comma)), option)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

bool ParseDecimal(std::string_view text, uint64_t& value) {
  // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop needs no overflow test.
  // Leading zeros count as digits too.
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

// Splits the head (line ends already checked to be CR LF) into its lines without line ends.
std::vector<std::string_view> SplitLines(std::string_view head) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < head.size();) {
    size_t end = head.find("\r\n", start);
    lines.push_back(head.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The absolute form "http://host[:port]/path?query" split into its authority and its target from
// the path on ("/" when it has no path); false when the text is not of that form.
bool SplitAbsoluteTarget(std::string_view target, THttpRequestHead& head) {
  size_t schemeEnd = target.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  std::string_view scheme = target.substr(0, schemeEnd);
  if (!SameText(scheme, "http") && !SameText(scheme, "https")) return false;
  std::string_view rest = target.substr(schemeEnd + 3);
  size_t pathStart = std::min(rest.find('/'), rest.find('?'));
  std::string_view authority = rest.substr(0, pathStart);
  // A user name before "@" has no meaning to this server and hides the host from a reader.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  head.Authority = authority;
  head.Target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
  if (head.Target.front() == '?') head.Target.insert(0, "/");
  return true;
}

TLHTTPStatus ParseRequestLine(std::string_view line, THttpRequestHead& head) {
  size_t first = line.find(' ');
  size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
    return TLHTTPStatus::hsBadRequest;
  std::string_view method = line.substr(0, first);
  std::string_view target = line.substr(first + 1, second - first - 1);
  std::string_view version = line.substr(second + 1);
  if (!IsToken(method) || !IsTargetText(target)) return TLHTTPStatus::hsBadRequest;
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' || version[5] < '0' ||
      version[5] > '9' || version[7] < '0' || version[7] > '9')
    return TLHTTPStatus::hsBadRequest;
  if (version[5] != '1') return TLHTTPStatus::hsVersionNotSupported;
  head.Method = method;
  if (target.front() == '/') head.Target = target;
  else if (!SplitAbsoluteTarget(target, head)) return TLHTTPStatus::hsBadRequest;
  // A later HTTP/1.x is understood as the 1.1 it is compatible with, and answered as 1.1.
  head.Http11 = version[7] != '0';
  return MethodRefusal(method);
}

TLHTTPStatus ParseHeaderLine(std::string_view line, THttpRequestHead& head) {
  if (!IsFieldLine(line)) return TLHTTPStatus::hsBadRequest;
  size_t colon = line.find(':');
  head.Headers.emplace_back(line.substr(0, colon), TrimBlanks(line.substr(colon + 1)));
  return TLHTTPStatus::hsOK;
}

// The body framing, the connection's persistence and the Host rule.
TLHTTPStatus CheckFraming(THttpRequestHead& head) {
  bool hasHost = false, hasAuthorization = false, hasLength = false, hasEncoding = false;
  for (const auto& [name, value] : head.Headers) {
    if (SameText(name, "Host")) {
      if (hasHost) return TLHTTPStatus::hsBadRequest;
      hasHost = true;
    } else if (SameText(name, "Authorization")) {
      // Two sets of credentials: which one a proxy checked is not known.
      if (hasAuthorization) return TLHTTPStatus::hsBadRequest;
      hasAuthorization = true;
    } else if (SameText(name, "Expect")) {
      head.ExpectsContinue = SameText(value, "100-continue");
    } else if (SameText(name, "Content-Length")) {
      uint64_t length = 0;
      if (!ParseDecimal(value, length) || (hasLength && length != head.ContentLength))
        return TLHTTPStatus::hsBadRequest;
      hasLength = true;
      head.ContentLength = length;
    } else if (SameText(name, "Transfer-Encoding")) {
      if (hasEncoding) return TLHTTPStatus::hsBadRequest;
      hasEncoding = true;
      if (!SameText(value, "chunked")) return TLHTTPStatus::hsNotImplemented;
    }
  }
  if (head.Http11 && !hasHost) return TLHTTPStatus::hsBadRequest;
  // Both framings at once is how requests are smuggled past proxies: refused. So is a chunked
  // body in HTTP/1.0, which does not know that framing (a proxy would read the body as the next
  // request).
  if ((hasLength && hasEncoding) || (hasEncoding && !head.Http11)) return TLHTTPStatus::hsBadRequest;
  if (hasEncoding) head.Body = THttpBodyKind::Chunked;
  else if (hasLength && head.ContentLength > 0) head.Body = THttpBodyKind::Length;
  std::string connection = head.Header("Connection");
  head.KeepAlive = head.Http11 ? !ListsOption(connection, "close") : ListsOption(connection, "keep-alive");
  return TLHTTPStatus::hsOK;
}

}  // namespace

std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (SameText(key, name)) return value;
  return {};
}

THttpParseResult ParseRequestHead(std::string_view bytes, THttpRequestHead& head, const THttpLimits& limits) {
  head = {};
  auto refused = [](TLHTTPStatus status) { return THttpParseResult{THttpParseOutcome::Refused, 0, status}; };
  size_t skipped = 0;  // empty lines before the request line are tolerated
  while (skipped < bytes.size() && (bytes[skipped] == '\r' || bytes[skipped] == '\n')) ++skipped;
  // One scan in byte order up to the limit, so that a refusal is found at the same byte however
  // the input was split: a prefix is either incomplete or refused exactly as the whole head.
  size_t lineStart = skipped, end = 0;
  bool requestLineEnded = false;
  size_t at = skipped;
  for (; at < bytes.size() && at < limits.MaxHeadBytes; ++at) {
    if (bytes[at] == '\n') return refused(TLHTTPStatus::hsBadRequest);  // a bare LF
    if (bytes[at] != '\r') continue;
    if (at + 1 == bytes.size()) return {};
    if (bytes[at + 1] != '\n') return refused(TLHTTPStatus::hsBadRequest);  // a bare CR
    requestLineEnded = true;
    if (at == lineStart) {
      end = at + 2;
      break;
    }
    lineStart = ++at + 1;
  }
  if (end == 0) {
    if (at < limits.MaxHeadBytes) return {};
    return refused(requestLineEnded || skipped >= limits.MaxHeadBytes ? TLHTTPStatus::hsHeadersTooLarge
                                                                      : TLHTTPStatus::hsRequestTooLong);
  }
  if (end > limits.MaxHeadBytes) return refused(TLHTTPStatus::hsHeadersTooLarge);
  std::vector<std::string_view> lines = SplitLines(bytes.substr(skipped, end - 2 - skipped));
  if (lines.size() - 1 > limits.MaxHeaders) return refused(TLHTTPStatus::hsHeadersTooLarge);
  TLHTTPStatus refusal = ParseRequestLine(lines[0], head);
  for (size_t i = 1; i < lines.size() && refusal == TLHTTPStatus::hsOK; ++i) refusal = ParseHeaderLine(lines[i], head);
  if (refusal == TLHTTPStatus::hsOK) refusal = CheckFraming(head);
  if (refusal == TLHTTPStatus::hsOK) {
    std::string_view path = std::string_view(head.Target).substr(0, head.Target.find('?'));
    if (HasParentSegment(path)) refusal = TLHTTPStatus::hsForbidden;
  }
  if (refusal != TLHTTPStatus::hsOK) return refused(refusal);
  return {THttpParseOutcome::Complete, end, TLHTTPStatus::hsOK};
}

bool IsFieldLine(std::string_view line) {
  size_t colon = line.find(':');
  return colon != std::string_view::npos && IsToken(line.substr(0, colon)) &&
         IsFieldValue(TrimBlanks(line.substr(colon + 1)));
}

namespace {

bool IsQuotedText(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte == '\t' || (byte >= 32 && byte != 127);
}

// A quoted string at the start of text (with backslash escapes); its length, 0 when there is none.
size_t QuotedStringLength(std::string_view text) {
  if (text.empty() || text[0] != '"') return 0;
  for (size_t at = 1; at < text.size(); ++at) {
    if (!IsQuotedText(text[at])) return 0;
    if (text[at] == '"') return at + 1;
    if (text[at] == '\\' && (++at == text.size() || !IsQuotedText(text[at]))) return 0;
  }
  return 0;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

size_t TokenLength(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && IsTokenChar(text[length])) ++length;
  return length;
}

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

}  // namespace

bool ParseChunkSizeLine(std::string_view line, uint64_t& size) {
  size_t digits = 0;
  size = 0;
  for (int digit; digits < line.size() && (digit = HexDigitValue(line[digits])) >= 0; ++digits) {
    if (size >> 56) return false;  // far beyond any body this server takes
    size = size * 16 + static_cast<uint64_t>(digit);
  }
  if (digits == 0) return false;
  // Extensions: *( BWS ";" BWS name [ BWS "=" BWS value ] ); blanks at the very end are no
  // part of the grammar.
  std::string_view rest = line.substr(digits);
  while (!rest.empty()) {
    SkipBlanks(rest);
    if (rest.empty() || rest.front() != ';') return false;
    rest.remove_prefix(1);
    SkipBlanks(rest);
    size_t name = TokenLength(rest);
    if (name == 0) return false;
    rest.remove_prefix(name);
    std::string_view value = rest;
    SkipBlanks(value);
    if (value.empty() || value.front() != '=') continue;
    value.remove_prefix(1);
    SkipBlanks(value);
    size_t length = !value.empty() && value.front() == '"' ? QuotedStringLength(value) : TokenLength(value);
    if (length == 0) return false;
    rest = value.substr(length);
  }
  return true;
}
