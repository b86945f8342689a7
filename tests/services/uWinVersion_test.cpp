#include "services/uWinVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(WinVersion, ClassifiesThePlatformAndVersionNumbers) {
  struct TCase {
    int32_t Platform;
    uint32_t Major, Minor;
    TWindowsVersion Expected;
  };
  const TCase cases[] = {
      {-1, 10, 0, wvUnknown}, {0, 3, 10, wvWin32s},  {1, 4, 0, wvWin95},
      {1, 4, 10, wvWin98},    {1, 4, 90, wvWinME},   {1, 4, 3, wvUnknown},
      {1, 5, 0, wvUnknown},   {2, 3, 51, wvWinNT4},  {2, 4, 0, wvWinNT4},
      {2, 5, 0, wvWin2000},   {2, 5, 1, wvWinXP},    {2, 5, 2, wvWinXP},
      {2, 6, 0, wvWinVista},  {2, 6, 1, wvWin7},     {2, 6, 2, wvWin8},
      {2, 6, 3, wvWin81},     {2, 6, 4, wvUnknown},  {2, 7, 0, wvUnknown},
      {2, 9, 9, wvUnknown},   {2, 10, 0, wvWin10},   {2, 10, 1, wvWinNewer},
      {2, 11, 0, wvWinNewer}, {3, 10, 0, wvUnknown}, {2, 0x80000000u, 0, wvWinNewer},  // compared unsigned
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ClassifyWindowsVersion({c.Platform, c.Major, c.Minor}), c.Expected)
        << c.Platform << " " << c.Major << "." << c.Minor;
}

TEST(WinVersion, UnknownFailsEveryLowestVersionTest) {
  TWindowsVersion version = ClassifyWindowsVersion({2, 6, 4});
  // Code that asks for at least some version compares with >=, so unknown has to sort below the
  // real versions.
  EXPECT_LT(version, wvWin2000);
  EXPECT_LT(ClassifyWindowsVersion({2, 5, 2}), wvWinVista);
  EXPECT_GE(ClassifyWindowsVersion({2, 5, 2}), wvWinXP);
}

}  // namespace
