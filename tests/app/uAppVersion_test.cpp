// The version as the user reads it and the release date's text.
#include "app/uAppVersion.h"

#include <gtest/gtest.h>

#include "lib/DateUtils.h"

namespace {

TEST(AppVersion, ReleaseAndBuildShowOnlyWhenNotZeroAndABuildMarksABeta) {
  const struct {
    TFileVersion Version;
    const char* Text;
  } cases[] = {
      {{2, 3, 0, 0}, "2.3"},
      {{2, 3, 1, 0}, "2.3.1"},
      {{2, 3, 0, 5}, "2.3.0.5 Beta"},
      {{2, 3, 1, 5}, "2.3.1.5 Beta"},
      {{0, 0, 0, 0}, "0.0"},
      {{1, 10, 0, 0}, "1.10"},
      {{65535, 65535, 65535, 65535}, "65535.65535.65535.65535 Beta"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatVersionText(c.Version), c.Text);
}

TEST(AppVersion, DatesReadYearMonthDayWithLeadingZeros) {
  EXPECT_EQ(FormatReleaseDate(EncodeDate(2026, 3, 4)), "2026-03-04");
  EXPECT_EQ(FormatReleaseDate(EncodeDate(999, 12, 31)), "0999-12-31");
  int year = 0, month = 0, day = 0;
  // The release date changes with the program, so it is checked by a lower bound and a round trip
  // through its parts, not a fixed text.
  DecodeDate(GetReleaseDate(), year, month, day);
  EXPECT_GE(year, 2026);
  EXPECT_EQ(FormatReleaseDate(GetReleaseDate()), FormatReleaseDate(EncodeDate(year, month, day)));
}

}  // namespace
