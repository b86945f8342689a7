/*
 * Asks Windows for the program's own path and the user's folders and returns them as UTF-8. The
 * documents and profile folders go through a version check and then GetSpecialFolder. The
 * VirtualStore twin of a path is built from the local application data folder. An empty text means
 * failure and is passed on.
 */
#include "services/uFolders.h"

#include "lib/Shell32.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
// The shell's folder functions, after the base headers.
#include <shlobj.h>

#include "services/uMiscUtils.h"
#include "services/uWinVersion.h"

namespace {

// Index just past the last delimiter, 5 for "C:\A\b.exe", so folder and file name together give
// back the whole path.
size_t FileNameStart(const std::string& path) {
  size_t delimiter = path.find_last_of("\\/");
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

// Windows NT 4 and 9x have no documents or profile folders of their own.
std::string FolderSince2000(int csidl) {
  if (GetWindowsVersionNumbers().Major <= 4) return {};
  std::string folder = GetSpecialFolder(csidl);
  // An empty folder must stay empty: a delimiter added to it would look like the root "\".
  return folder.empty() ? folder : IncludeTrailingBackslash(folder);
}

}  // namespace

std::string GetExePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length equal to the buffer size means the path was cut short, so the buffer doubles and
    // the call is repeated.
    if (length < buffer.size()) return Narrow(std::wstring_view(buffer.data(), length));
    buffer.resize(buffer.size() * 2);
  }
}

std::string GetExeFolder() {
  std::string path = GetExePath();
  return path.substr(0, FileNameStart(path));
}

std::string GetExeFileName() {
  std::string path = GetExePath();
  return path.substr(FileNameStart(path));
}

std::string GetSpecialFolder(int csidl) {
  wchar_t buffer[MAX_PATH + 1] = {};
  if (!Shell32::SHGetSpecialFolderPathW(nullptr, buffer, csidl, FALSE)) return {};
  return Narrow(std::wstring_view(buffer, wcsnlen(buffer, MAX_PATH)));
}

std::string GetPublicDocumentsFolder() { return FolderSince2000(CSIDL_COMMON_DOCUMENTS); }

std::string GetDocumentsFolder() { return FolderSince2000(CSIDL_PERSONAL); }

std::string GetUserProfileFolder() { return FolderSince2000(CSIDL_PROFILE); }

bool VirtualStoreSupported() { return IsWindowsVistaOrLater(); }

std::string GetVirtualStoreRoot() {
  if (!VirtualStoreSupported()) return {};
  std::string local = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
  return local.empty() ? local : IncludeTrailingBackslash(local) + "VirtualStore\\";
}

std::string GetVirtualStorePath(std::string_view path) {
  std::string root = GetVirtualStoreRoot();
  if (root.empty() || !SameDrive(root, path)) return {};
  // The root ends in a backslash, so the path loses its drive and leading delimiter:
  // "C:\App\x.ini" becomes root + "App\x.ini".
  return root + ExcludeLeadingPathDelimiter(ExcludeDrive(path));
}
