#include "services/uMiscUtils.h"

#include <climits>

#include "lib/MD5.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "services/uMessageLoop.h"

std::string GetMD5Hex(std::string_view text) { return UpperCase(MD5Print(MD5String(text))); }

bool CheckPasswordHash(std::string_view text, std::string_view storedHash) {
  if (storedHash.empty()) return text.empty();
  return SameText(GetMD5Hex(text), storedHash);
}

std::string IntegerArrayToText(const TIntegerArray& values) {
  std::string text;
  for (int32_t value : values) text += IntToStr(value) + "|";
  return text;
}

TIntegerArray TextToIntegerArray(std::string_view text) {
  TIntegerArray values;
  for (const std::string& part : SplitText(text, "|")) {
    int32_t value;
    // The closing bar written by IntegerArrayToText leaves an empty last part, which does not
    // convert and is dropped: "10|200|" splits into "10", "200" and "".
    if (TryStrToInt(part, value) && value != INT32_MIN) values.push_back(value);
  }
  return values;
}

TStringArray SplitText(std::string_view text, std::string_view separator) {
  if (separator.empty()) return {std::string(text)};
  TStringArray parts;
  size_t start = 0;
  for (size_t found; (found = text.find(separator, start)) != std::string_view::npos; start = found + separator.size())
    parts.emplace_back(text.substr(start, found - start));
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string JoinNonEmpty(std::string_view first, std::string_view separator, std::string_view second) {
  if (first.empty()) return std::string(second);
  return std::string(first) + std::string(separator) + std::string(second);
}

std::string JoinStringList(const TStringArray& list, std::string_view separator, int options) {
  std::string result;
  for (const std::string& original : list) {
    std::string item = (options & jsoTrimItems) ? Trim(original) : original;
    if ((options & jsoSkipEmpty) && item.empty()) continue;
    // The test is on the result, not on the position: without jsoSkipEmpty the items "", "a" and
    // "" joined with "," give "a,".
    if (!result.empty()) result += separator;
    result += item;
  }
  return result;
}

std::string EllipsizeText(std::string_view text, int maxChars) {
  // The signed comparison keeps a negative maxChars below every length; as an unsigned number it
  // would become huge and the text would pass uncut.
  if (static_cast<long long>(Utf8Length(text)) <= maxChars) return std::string(text);
  if (maxChars < 3) return "...";
  // With maxChars 8, "Inactivity" keeps five characters and becomes "Inact...".
  return Utf8Left(text, static_cast<size_t>(maxChars - 3)) + "...";
}

std::string EscapeAmpersands(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

std::string StripAmpersands(std::string_view text) {
  std::string stripped;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the ampersand and takes the next character whatever it is, so the second of a pair
    // survives; a lone one at the end is dropped.
    if (text[i] == '&' && ++i == text.size()) break;
    stripped += text[i];
  }
  return stripped;
}

bool TextStartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::string GetFileNameWithoutExt(std::string_view path) {
  size_t delimiter = path.find_last_of("\\/:");
  std::string_view name = delimiter == std::string_view::npos ? path : path.substr(delimiter + 1);
  // Without a dot rfind gives npos and the whole name is kept; a name such as ".ini" becomes
  // empty.
  return std::string(name.substr(0, name.rfind('.')));
}

void ClearIniFile(TMemIniFile& ini) { ini.Clear(); }

void WaitWithMessages(uint32_t milliseconds) {
  if (milliseconds == 0) return;
  IMessageLoop& loop = MessageLoop();
  // On the 64-bit tick, so that a wait across the wrap of the 32-bit count ends on time.
  uint64_t deadline = loop.TickCount64() + milliseconds;
  for (;;) {
    loop.ProcessMessages();
    // Read again after the handlers, which may have used up the remaining time.
    uint64_t now = loop.TickCount64();
    if (now >= deadline) return;
    // The difference is above 0 here, because now is below the deadline; waking early for a
    // message just starts another round.
    loop.WaitForMessages(static_cast<uint32_t>(deadline - now));
  }
}
