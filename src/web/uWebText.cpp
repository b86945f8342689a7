#include "web/uWebText.h"

#include <cstdint>

std::string HTMLEscape(std::string_view text, bool escapeQuotes) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      case '"':
        result += escapeQuotes ? "&quot;" : "\"";
        break;
      case '\'':
        result += escapeQuotes ? "&#39;" : "'";
        break;
      default:
        result += c;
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

namespace {

// The length of the valid UTF-8 sequence at the start of text (no NUL); 0 when there is none.
size_t ValidSequenceLength(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead == 0) return 0;
  if (lead < 0x80) return 1;
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || text.size() < length) return 0;
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string ValidUTF8Text(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    size_t length = ValidSequenceLength(text);
    if (length == 0) {
      result += "\xEF\xBF\xBD";
      length = 1;
    } else {
      result.append(text.substr(0, length));
    }
    text.remove_prefix(length);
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

bool SplitAtFirst(std::string_view text, std::string_view separator, std::string& left, std::string& right) {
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
