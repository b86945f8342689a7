#include "web/uBasicCredentials.h"

#include <algorithm>
#include <cstdint>

#include "lib/SysUtils.h"

namespace {

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict Base64: only the alphabet, then at most two "=" at the end; the "=" that complete the
// last group may be left out. False for anything else.
bool DecodeBase64(std::string_view text, std::string& decoded) {
  size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  if (padding > 2) return false;
  std::string_view digits = text.substr(0, text.size() - padding);
  // Written padding must complete a group of four: "TQ==" passes, "TQ=" has three characters and
  // is refused.
  if (padding > 0 && (digits.size() + padding) % 4 != 0) return false;
  if (digits.size() % 4 == 1) return false;  // one digit carries no whole byte
  uint32_t bits = 0;
  int bitCount = 0;
  for (char c : digits) {
    int value = Base64Value(c);
    if (value < 0) return false;
    // Old bits are not cleared: they shift out at the top, and the mask below picks the wanted
    // byte. For "TWE=" the values 19, 22 and 4 give "M" after 12 bits and "a" after 10, with 2
    // bits left unused.
    bits = (bits << 6) | static_cast<uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      decoded += static_cast<char>((bits >> bitCount) & 0xFF);
    }
  }
  return true;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
}

}  // namespace

bool DecodeBasicCredentials(std::string_view authorization, std::string& username, std::string& password) {
  username.clear();
  password.clear();
  // The scheme's name is case-insensitive, and any number of spaces may follow it.
  constexpr std::string_view scheme = "basic ";
  if (authorization.size() < scheme.size() || !SameText(authorization.substr(0, scheme.size()), scheme)) return false;
  authorization.remove_prefix(scheme.size());
  while (!authorization.empty() && authorization.front() == ' ') authorization.remove_prefix(1);
  std::string decoded;
  if (!DecodeBase64(authorization, decoded)) return false;
  size_t colon = decoded.find(':');
  if (colon == std::string::npos || HasControlCharacter(decoded)) return false;
  username = decoded.substr(0, colon);
  password = decoded.substr(colon + 1);
  return true;
}
