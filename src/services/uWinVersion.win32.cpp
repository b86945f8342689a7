/*
 * Reads the version numbers from Windows and classifies them, keeping both results in function
 * statics that are initialised once even when threads race.
 */
#include "lib/WinApi.win32.h"
#include "services/uWinVersion.h"

namespace {

TWindowsVersionNumbers ReadWindowsVersionNumbers() {
  OSVERSIONINFOW info = {sizeof info};
  // Platform -1 matches no family, so a failed read classifies as wvUnknown.
  if (!GetVersionExW(&info)) return {-1, 0, 0};
  return {static_cast<int32_t>(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion};
}

}  // namespace

const TWindowsVersionNumbers& GetWindowsVersionNumbers() {
  static const TWindowsVersionNumbers numbers = ReadWindowsVersionNumbers();
  return numbers;
}

TWindowsVersion GetWindowsVersion() {
  static const TWindowsVersion version = ClassifyWindowsVersion(GetWindowsVersionNumbers());
  return version;
}
