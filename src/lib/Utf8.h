// UTF-8 inside the program, UTF-16 at the Windows boundary.
#pragma once
#include <string>
#include <string_view>

// Malformed input becomes U+FFFD, so no conversion ever fails.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// One element per character (code point), for code that compares characters, not bytes.
std::u32string Utf8ToCodePoints(std::string_view text);
// The number of characters (code points) of a UTF-8 text.
size_t Utf8Length(std::string_view text);
// The bytes of the first Count characters.
std::string Utf8Left(std::string_view text, size_t count);
// The longest run of whole characters from the start that fits in the given number of UTF-16
// units (Windows' fixed text fields), so a surrogate pair is never split.
std::string Utf8LeftUtf16(std::string_view text, size_t maxUnits);

#ifdef _WIN32
// On Windows wchar_t is a UTF-16 unit.
inline std::wstring Widen(std::string_view text) {
  std::u16string wide = Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}
inline std::string Narrow(std::wstring_view text) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
#endif
