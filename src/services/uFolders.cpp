#include "services/uFolders.h"

namespace {

bool IsPathDelimiter(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string IncludeTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (result.empty() || !IsPathDelimiter(result.back())) result += '\\';
  return result;
}

std::string ExcludeLeadingPathDelimiter(std::string_view path) {
  // One delimiter goes, no more: "//a" becomes "/a".
  if (!path.empty() && IsPathDelimiter(path.front())) path.remove_prefix(1);
  return std::string(path);
}

std::string ExcludeDrive(std::string_view path) { return std::string(HasDrive(path) ? path.substr(2) : path); }

bool SameDrive(std::string_view a, std::string_view b) {
  // HasDrive guarantees two characters, so index 0 is valid; "c:\x" and "C:/y" match.
  return HasDrive(a) && HasDrive(b) && AsciiUpper(a[0]) == AsciiUpper(b[0]);
}
