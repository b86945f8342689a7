#include "services/uWinVersion.h"

namespace {

TWindowsVersion Classify9x(uint32_t major, uint32_t minor) {
  if (major != 4) return wvUnknown;
  switch (minor) {
    case 0:
      return wvWin95;
    case 10:
      return wvWin98;
    case 90:
      return wvWinME;
    default:
      return wvUnknown;
  }
}

TWindowsVersion ClassifyNT(uint32_t major, uint32_t minor) {
  if (major <= 4) return wvWinNT4;
  if (major == 5) return minor == 0 ? wvWin2000 : wvWinXP;
  if (major == 6) {
    constexpr TWindowsVersion sixes[] = {wvWinVista, wvWin7, wvWin8, wvWin81};
    // The minor is the index, so 6.1 gives wvWin7; the test keeps it inside the four entries.
    return minor < 4 ? sixes[minor] : wvUnknown;
  }
  if (major == 10 && minor == 0) return wvWin10;
  return major >= 10 ? wvWinNewer : wvUnknown;
}

}  // namespace

TWindowsVersion ClassifyWindowsVersion(const TWindowsVersionNumbers& numbers) {
  switch (numbers.PlatformId) {
    case 0:
      return wvWin32s;
    case 1:
      return Classify9x(numbers.Major, numbers.Minor);
    case 2:
      return ClassifyNT(numbers.Major, numbers.Minor);
    default:
      return wvUnknown;
  }
}
