/*
 * Asks the shell for one folder and copies the path before freeing the shell's string.
 */
#include "support/KnownFolders.win32.h"

#include <shlobj.h>

#include "lib/Utf8.h"

std::string KnownFolderPath(const GUID& id) {
  wchar_t* path = nullptr;
  std::string result;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) result = Narrow(path);
  // The string is the caller's to free even after a failure; null is accepted.
  CoTaskMemFree(path);
  return result;
}
