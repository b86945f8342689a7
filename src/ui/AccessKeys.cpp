/*
 * Reads and places the ampersand that marks a caption's access key. Both routines step over "&&"
 * pairs alike, and WithAccessKey asks AccessKeyOf first, so a marked caption stays as it is.
 */
#include "ui/AccessKeys.h"

namespace {

bool IsKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

char AccessKeyOf(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // The first single ampersand decides: before a space, as in "A & &B", it gives 0 and the later
    // mark is not looked at.
    return IsKeyCharacter(caption[i + 1]) ? Lower(caption[i + 1]) : 0;
  }
  return 0;
}

std::string WithAccessKey(std::string_view caption, std::string_view used) {
  std::string result(caption);
  if (AccessKeyOf(caption)) return result;
  size_t first = std::string_view::npos;
  for (size_t i = 0; i < caption.size(); ++i) {
    // The second of a doubled ampersand is text, not a mark: skip the pair.
    if (caption[i] == '&') {
      ++i;
      continue;
    }
    if (!IsKeyCharacter(caption[i])) continue;
    if (first == std::string_view::npos) first = i;
    // "Copy" with "c" used becomes "C&opy"; with "copy" used no letter is free, first stays 0 and
    // the result is "&Copy".
    if (used.find(Lower(caption[i])) == std::string_view::npos) {
      first = i;
      break;
    }
  }
  if (first != std::string_view::npos) result.insert(first, 1, '&');
  return result;
}
