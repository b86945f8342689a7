/*
 * Reads a file's size from its directory entry without opening the file; a search that finds
 * nothing gives -1.
 */
#include "items/events/uEventFileSize.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

int64_t GetFileSizeOrMinusOne(const std::string& path) {
  WIN32_FIND_DATAW found = {};
  HANDLE search = FindFirstFileW(Widen(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return -1;
  FindClose(search);
  return static_cast<int64_t>((static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow);
}
