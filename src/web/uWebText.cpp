// The text helpers of the web interface (declared in uWebServer.h).
#include "web/uWebServer.h"

// Each input character is looked at once, so the ampersand an entity brings in is not escaped
// again. With escapeQuotes false both kinds of quote pass through, which suits text between tags
// but not attribute values.
std::string HTMLEscape(std::string_view text, bool escapeQuotes) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += escapeQuotes ? "&quot;" : "\""; break;
      case '\'': result += escapeQuotes ? "&#39;" : "'"; break;
      default: result += c;
    }
  }
  return result;
}

std::string SanitizeHeaderValue(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126) c = '?';
  }
  return result;
}

namespace {

int HexDigitOrZero(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

std::string URLDecode(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape needs two characters after the '%'; in "%4" the sign is copied as it stands. "%41"
    // gives 4 * 16 + 1 = 65, the letter A.
    if (text[i] == '%' && i + 2 < text.size()) {
      result += static_cast<char>(HexDigitOrZero(text[i + 1]) * 16 + HexDigitOrZero(text[i + 2]));
      i += 2;
    } else if (text[i] == '+') {
      result += ' ';
    } else {
      result += text[i];
    }
  }
  return result;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

std::string EnsurePrefix(const std::string& text, std::string_view prefix) {
  return StartsWith(text, prefix) ? text : std::string(prefix) + text;
}

bool RemovePrefix(std::string& text, std::string_view prefix) {
  if (!StartsWith(text, prefix)) return false;
  text.erase(0, prefix.size());
  return true;
}

bool SplitAtFirst(std::string_view text, std::string_view separator, std::string& left,
                  std::string& right) {
  // Cleared before the search, so both are empty whenever the result is false; text must not be a
  // view into either of them.
  left.clear();
  right.clear();
  if (separator.empty() || separator.size() > text.size()) return false;
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  left = text.substr(0, at);
  right = text.substr(at + separator.size());
  return true;
}

void SplitNameValue(std::string_view pair, std::string& name, std::string& value) {
  // The split comes before the decoding, so an encoded '=' stays within its part: "a%3Db=c+d"
  // gives "a=b" and "c d". Without '=' the whole pair is the name.
  size_t at = pair.find('=');
  name = URLDecode(pair.substr(0, at));
  value = at == std::string_view::npos ? std::string() : URLDecode(pair.substr(at + 1));
}
