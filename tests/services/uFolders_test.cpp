#include "services/uFolders.h"

#include <gtest/gtest.h>

namespace {

TEST(Folders, PathDelimitersAndDrives) {
  struct TCase {
    const char* Path;
    const char* WithTrailing;
    const char* WithoutLeading;
    const char* WithoutDrive;
  };
  const TCase cases[] = {
      {"", "\\", "", ""},
      {"C:", "C:\\", "C:", ""},
      {"C:\\Data", "C:\\Data\\", "C:\\Data", "\\Data"},
      {"C:\\Data\\", "C:\\Data\\", "C:\\Data\\", "\\Data\\"},
      {"/usr/lib/", "/usr/lib/", "usr/lib/", "/usr/lib/"},
      {"\\\\server\\share", "\\\\server\\share\\", "\\server\\share", "\\\\server\\share"},
      {"x", "x\\", "x", "x"},
  };
  // A slash at the end counts as a delimiter too, so /usr/lib/ gets no backslash. Only one leading
  // delimiter goes: the share keeps the second of its two.
  for (const TCase& c : cases) {
    EXPECT_EQ(IncludeTrailingBackslash(c.Path), c.WithTrailing) << c.Path;
    EXPECT_EQ(ExcludeLeadingPathDelimiter(c.Path), c.WithoutLeading) << c.Path;
    EXPECT_EQ(ExcludeDrive(c.Path), c.WithoutDrive) << c.Path;
  }
}

TEST(Folders, SameDriveIgnoresLetterCase) {
  struct TCase {
    const char* A;
    const char* B;
    bool Expected;
  };
  const TCase cases[] = {
      {"C:\\Users\\", "c:\\Program Files", true}, {"C:", "C:", true},   {"C:\\", "D:\\", false},
      {"C:\\", "\\\\server\\share", false},       {"C", "C:\\", false}, {"", "", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(SameDrive(c.A, c.B), c.Expected) << c.A << " " << c.B;
}

}  // namespace
