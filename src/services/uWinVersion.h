// The running Windows, classified once into one ordered value, so that code chooses Windows
// functions by testing for at least a given version.
#pragma once
#include <cstdint>

enum TWindowsVersion : uint8_t {
  wvUnknown,  // anything not below, also 6.4 and later 6.x and majors 7 to 9
  wvWin32s,
  wvWin95,
  wvWin98,
  wvWinME,
  wvWinNT4,
  wvWin2000,
  wvWinXP,  // 5.1 and 5.2
  wvWinVista,
  wvWin7,
  wvWin8,
  wvWin81,
  wvWin10,     // also Windows 11, which reports 10.0
  wvWinNewer,  // 10.x with a minor above 0, or major 11 and above
};

// The numbers Windows reports to the program (as its manifest lets it see them).
struct TWindowsVersionNumbers {
  int32_t PlatformId;  // 0 Win32s, 1 the 9x family, 2 the NT family
  uint32_t Major;
  uint32_t Minor;
};

TWindowsVersion ClassifyWindowsVersion(const TWindowsVersionNumbers& numbers);

#ifdef _WIN32
// Both are read once, at the first call, and never change afterwards.
const TWindowsVersionNumbers& GetWindowsVersionNumbers();
TWindowsVersion GetWindowsVersion();
#endif
