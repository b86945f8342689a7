#include "web/uHttpRequestParser.h"

#include <algorithm>

#include "lib/SysUtils.h"

namespace {

// Token characters of a method or header name.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// Visible bytes and bytes from 128 up: no control character, no blank.
bool IsTargetText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte > 32 && byte != 127;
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
  for (size_t at = path.find("/.."); at != std::string_view::npos; at = path.find("/..", at + 1)) {
    size_t after = at + 3;
    if (after == path.size() || path[after] == '/') return true;
  }
  return false;
}

// 0 for GET, HEAD and POST; 405 for the other standard methods; 501 for any other token.
int MethodRefusal(std::string_view method) {
  for (std::string_view allowed : {"GET", "HEAD", "POST"})
    if (method == allowed) return 0;
  for (std::string_view known : {"PUT", "DELETE", "OPTIONS", "TRACE", "CONNECT", "PATCH"})
    if (method == known) return 405;
  return 501;
}

// Whether a comma-separated header value lists the option (letter case ignored).
bool ListsOption(std::string_view value, std::string_view option) {
  while (!value.empty()) {
    size_t comma = value.find(',');
    if (SameText(TrimBlanks(value.substr(0, comma)), option)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

bool ParseDecimal(std::string_view text, uint64_t& value) {
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

// Splits the head into its lines (without line ends); false when it is malformed.
bool SplitLines(std::string_view head, std::vector<std::string_view>& lines) {
  size_t start = 0;
  while (start < head.size()) {
    size_t end = head.find('\n', start);
    std::string_view line = head.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) return false;  // a bare CR
    lines.push_back(line);
    start = end + 1;
  }
  return true;
}

int ParseRequestLine(std::string_view line, THttpRequestHead& head) {
  size_t first = line.find(' ');
  size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
    return 400;
  std::string_view method = line.substr(0, first);
  std::string_view target = line.substr(first + 1, second - first - 1);
  std::string_view version = line.substr(second + 1);
  if (!IsToken(method) || !IsTargetText(target)) return 400;
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
      version[5] < '0' || version[5] > '9' || version[7] < '0' || version[7] > '9')
    return 400;
  if (version != "HTTP/1.0" && version != "HTTP/1.1") return 505;
  head.Method = method;
  head.Target = target;
  head.Http11 = version == "HTTP/1.1";
  return MethodRefusal(method);
}

int ParseHeaderLine(std::string_view line, THttpRequestHead& head) {
  size_t colon = line.find(':');
  if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return 400;
  std::string_view value = TrimBlanks(line.substr(colon + 1));
  if (!IsFieldValue(value)) return 400;
  head.Headers.emplace_back(line.substr(0, colon), value);
  return 0;
}

// The body framing, the connection's persistence and the Host rule.
int CheckFraming(THttpRequestHead& head) {
  bool hasHost = false, hasLength = false, hasEncoding = false;
  for (const auto& [name, value] : head.Headers) {
    if (SameText(name, "Host")) {
      if (hasHost) return 400;
      hasHost = true;
    } else if (SameText(name, "Content-Length")) {
      uint64_t length = 0;
      if (!ParseDecimal(value, length) || (hasLength && length != head.ContentLength)) return 400;
      hasLength = true;
      head.ContentLength = length;
    } else if (SameText(name, "Transfer-Encoding")) {
      if (hasEncoding) return 400;
      hasEncoding = true;
      if (!SameText(value, "chunked")) return 501;
    }
  }
  if (head.Http11 && !hasHost) return 400;
  // Both framings at once is how requests are smuggled past proxies: refused.
  if (hasLength && hasEncoding) return 400;
  if (hasEncoding)
    head.Body = THttpBodyKind::Chunked;
  else if (hasLength && head.ContentLength > 0)
    head.Body = THttpBodyKind::Length;
  std::string connection = head.Header("Connection");
  head.KeepAlive = head.Http11 ? !ListsOption(connection, "close")
                               : ListsOption(connection, "keep-alive");
  return 0;
}

}  // namespace

std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (SameText(key, name)) return value;
  return {};
}

THttpParseResult ParseRequestHead(std::string_view bytes, THttpRequestHead& head,
                                  const THttpLimits& limits) {
  head = {};
  size_t skipped = 0;  // empty lines before the request line are tolerated
  while (skipped < bytes.size() && (bytes[skipped] == '\r' || bytes[skipped] == '\n')) ++skipped;
  std::string_view rest = bytes.substr(skipped);
  size_t end = std::string_view::npos, endLength = 0;
  for (size_t at = rest.find('\n'); at != std::string_view::npos; at = rest.find('\n', at + 1)) {
    if (at + 1 < rest.size() && rest[at + 1] == '\n') {
      end = at + 1, endLength = 1;
      break;
    }
    if (at + 2 < rest.size() && rest[at + 1] == '\r' && rest[at + 2] == '\n') {
      end = at + 1, endLength = 2;
      break;
    }
  }
  if (end == std::string_view::npos) {
    if (rest.size() > limits.MaxHeadBytes || skipped > limits.MaxHeadBytes)
      return {THttpParseOutcome::Refused, 0, 431};
    return {};
  }
  if (end + endLength > limits.MaxHeadBytes) return {THttpParseOutcome::Refused, 0, 431};
  std::vector<std::string_view> lines;
  if (!SplitLines(rest.substr(0, end), lines) || lines.empty())
    return {THttpParseOutcome::Refused, 0, 400};
  if (lines.size() - 1 > limits.MaxHeaders) return {THttpParseOutcome::Refused, 0, 431};
  int refusal = ParseRequestLine(lines[0], head);
  for (size_t i = 1; i < lines.size() && refusal == 0; ++i) refusal = ParseHeaderLine(lines[i], head);
  if (refusal == 0) refusal = CheckFraming(head);
  if (refusal == 0) {
    std::string_view path = std::string_view(head.Target).substr(0, head.Target.find('?'));
    if (HasParentSegment(path)) refusal = 403;
  }
  if (refusal != 0) return {THttpParseOutcome::Refused, 0, refusal};
  return {THttpParseOutcome::Complete, skipped + end + endLength, 0};
}
