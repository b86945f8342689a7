// The program's own file, the user's standard folders and the VirtualStore twin of a path.
// Texts are UTF-8; backslash and slash both count as path delimiters.
#pragma once
#include <string>
#include <string_view>

// Path ending in a delimiter: a backslash is appended unless it ends in one (so "" gives "\").
std::string IncludeTrailingBackslash(std::string_view path);
// Path without one leading delimiter.
std::string ExcludeLeadingPathDelimiter(std::string_view path);
// Path without its drive letter and colon, when it has them.
std::string ExcludeDrive(std::string_view path);
// Both paths begin with the same drive letter (ignoring case) and a colon.
bool SameDrive(std::string_view a, std::string_view b);

#ifdef _WIN32
std::string GetExePath();
std::string GetExeFolder();  // with a trailing delimiter
std::string GetExeFileName();
// The shell's folder of a CSIDL value (never created), or empty when the shell has none.
std::string GetSpecialFolder(int csidl);
// Each with a trailing backslash, or empty when Windows does not know it (and before Windows 2000).
std::string GetPublicDocumentsFolder();
std::string GetDocumentsFolder();
std::string GetUserProfileFolder();
// Windows Vista and later redirect writes that a program may not make beside itself.
bool VirtualStoreSupported();
// The local application data folder + "VirtualStore\", or empty.
std::string GetVirtualStoreRoot();
// Where Windows keeps the redirected copy of Path, or empty when Path is not on the root's drive.
std::string GetVirtualStorePath(std::string_view path);
#endif
