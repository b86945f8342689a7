/*
 * Holds settings as two parallel lists, keys and values, and converts them to and from one line of
 * text. Keys are normalised on the way in and on lookup, so plain equality finds them. Escaping
 * keeps the separators unambiguous: Serialize escapes each part before joining, and Parse splits
 * before it unescapes.
 */
#include "core/uQueryStr.h"

namespace {

std::string NormaliseKey(std::string_view key) { return UpperCase(Trim(key)); }

// Besides the syntax characters this covers line breaks, which would otherwise split the single
// INI line that holds the settings.
bool NeedsEscape(unsigned char c) { return (c >= 0x01 && c <= 0x1F) || c == '%' || c == ';' || c == '='; }

void AppendEscaped(std::string& out, std::string_view text) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      // The high half of the byte comes first: ';' is 0x3B and becomes "%3B".
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 0x0F];
    } else {
      out += ch;
    }
  }
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    // Two digits must follow the percent sign: in "50%" it stands at index 2, and 2 + 2 reaches
    // past the size of 3, so this raises.
    if (i + 2 >= text.size()) throw EQueryStr("Incorrectly escaped string: " + std::string(text));
    out += static_cast<char>(HexToInt(text.substr(i + 1, 2)));
    i += 3;
  }
  return out;
}

}  // namespace

int TQueryStr::IndexOf(const std::string& normalisedKey) const {
  for (size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i] == normalisedKey) return static_cast<int>(i);
  return -1;
}

bool TQueryStr::HasKey(std::string_view key) const { return IndexOf(NormaliseKey(key)) >= 0; }

std::string TQueryStr::GetStr(std::string_view key) const {
  int i = IndexOf(NormaliseKey(key));
  return i < 0 ? std::string() : Values[i];
}

void TQueryStr::SetStr(std::string_view key, std::string_view value) {
  std::string normalised = NormaliseKey(key);
  if (normalised.empty()) throw EQueryStr("Trying to set an empty key");
  int i = IndexOf(normalised);
  if (i >= 0) {
    // A key that is set again keeps its place, so Serialize writes keys in the order in which they
    // were first set.
    Values[i] = value;
  } else {
    Keys.push_back(std::move(normalised));
    Values.emplace_back(value);
  }
}

int32_t TQueryStr::GetInt(std::string_view key) const { return GetIntDef(key, 0); }

int32_t TQueryStr::GetIntDef(std::string_view key, int32_t fallback) const {
  return StrToIntDef(GetStr(key), fallback);
}

void TQueryStr::SetInt(std::string_view key, int32_t value) { SetStr(key, IntToStr(value)); }

bool TQueryStr::GetBool(std::string_view key) const { return QueryStrToBool(GetStr(key), false); }

void TQueryStr::SetBool(std::string_view key, bool value) { SetStr(key, value ? "True" : "False"); }

void TQueryStr::Parse(std::string_view text) {
  // Positions are 0-based here; a start on the last byte or beyond ends the walk.
  size_t p = 0;
  // For "FORCE=1;DELAY=30;" the first round finds '=' at 5 and ';' at 7 and goes on at 8; the
  // second ends at 17, the size of the text. Pairs read before an exception stay in this object.
  while (p + 1 < text.size()) {
    size_t e = text.find('=', p);
    if (e == std::string_view::npos) return;
    size_t t = text.find(';', e);
    if (t == std::string_view::npos) t = text.size();
    // The value is unescaped first, so its faults are reported before the key's.
    std::string value = Unescape(text.substr(e + 1, t - e - 1));
    std::string key = Unescape(text.substr(p, e - p));
    SetStr(key, value);
    p = t + 1;
  }
}

std::string TQueryStr::Serialize() const {
  int n = Count();
  std::string out;
  for (int i = 0; i < n; ++i) {
    AppendEscaped(out, Keys[i]);
    out += '=';
    AppendEscaped(out, Values[i]);
    out += ';';
  }
  return out;
}

int TQueryStr::Count() const {
  if (Keys.size() != Values.size())
    throw EQueryStr(Format("Keys and Values are not synchronized: %d <> %d", {Keys.size(), Values.size()}));
  return static_cast<int>(Keys.size());
}

// "3B" gives 3 * 16 + 11 = 59, and an empty text gives 0. Lower-case digits raise a plain
// Exception, which a handler for EQueryStr alone doesn't catch.
int32_t HexToInt(std::string_view text) {
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else throw Exception("Invalid Hex: " + std::string(text));
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

bool QueryStrToBool(std::string_view text, bool fallback) {
  if (text == "1") return true;
  if (UpperCase(text) == "TRUE") return true;
  if (text == "0") return false;
  if (UpperCase(text) == "FALSE") return false;
  return fallback;
}
