// The text helpers of the web interface: HTML escaping, header sanitizing, URL decoding, the
// treatment of decoded text before it reaches a page, and prefix handling.
#pragma once
#include <string>
#include <string_view>

// Every "&" as "&amp;", "<" as "&lt;", ">" as "&gt;"; with escapeQuotes also '"' as "&quot;" and
// "'" as "&#39;".
std::string HTMLEscape(std::string_view text, bool escapeQuotes);
// Every byte outside 32..126 replaced by "?".
std::string SanitizeHeaderValue(std::string_view text);
// "%" and two hexadecimal digits become that byte (another character counts as digit 0), "+" a
// space; a "%" with fewer than two characters after it stays.
std::string URLDecode(std::string_view text);
// Text decoded from a request, fit to be shown: each byte that is not part of valid UTF-8 (an
// overlong form, a surrogate, a code point above U+10FFFF, a cut sequence) and each NUL becomes
// U+FFFD; valid text comes back unchanged.
std::string ValidUTF8Text(std::string_view text);
// Prefix not empty and text begins with it (letter case counts).
bool StartsWith(std::string_view text, std::string_view prefix);
std::string EnsurePrefix(const std::string& text, std::string_view prefix);
// Removes the prefix and returns true when text starts with it; else false, text unchanged.
bool RemovePrefix(std::string& text, std::string_view prefix);
// The parts before and after the first separator; false with both empty when it is absent,
// empty or longer than text.
bool SplitAtFirst(std::string_view text, std::string_view separator, std::string& left, std::string& right);
// One query pair at its first "=" (without one: the whole pair is the name), both URL-decoded.
void SplitNameValue(std::string_view pair, std::string& name, std::string& value);
