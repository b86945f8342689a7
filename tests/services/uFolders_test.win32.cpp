// The folder look-ups on the Wine prefix's own folders.
#include <gtest/gtest.h>

#include "lib/Files.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uFolders.h"
#include "support/KnownFolders.win32.h"
// The CSIDL values, after the base headers.
#include <shlobj.h>

namespace {

TEST(Win32Folders, TheProgramsOwnFile) {
  std::string path = GetExePath();
  EXPECT_TRUE(FileExists(path)) << path;
  // Tied to the name of the test program: renaming the program breaks this check.
  EXPECT_TRUE(SameText(GetExeFileName(), "services_tests.exe")) << path;
  // The folder ends with its backslash, so the two parts join without another.
  EXPECT_EQ(GetExeFolder() + GetExeFileName(), path);
  EXPECT_TRUE(GetExeFolder().ends_with("\\"));
}

TEST(Win32Folders, StandardFoldersAreThoseOfThePrefix) {
  struct TCase {
    const char* Name;
    std::string Folder;
    std::string Expected;
  };
  // The first three functions return the folder with a backslash at the end, GetSpecialFolder
  // without one, and the expected texts differ accordingly.
  const TCase cases[] = {
      {"documents", GetDocumentsFolder(), KnownFolderPath(FOLDERID_Documents) + "\\"},
      {"public documents", GetPublicDocumentsFolder(), KnownFolderPath(FOLDERID_PublicDocuments) + "\\"},
      {"profile", GetUserProfileFolder(), ReadEnvironmentVariable("USERPROFILE") + "\\"},
      {"local data", GetSpecialFolder(CSIDL_LOCAL_APPDATA), ReadEnvironmentVariable("LOCALAPPDATA")},
  };
  for (const TCase& c : cases) {
    // An undefined variable would leave an expected text of nothing or a lone backslash; this
    // shows it before the comparison.
    EXPECT_GT(c.Expected.size(), 3u) << c.Name;
    EXPECT_TRUE(SameText(c.Folder, c.Expected)) << c.Name << ": " << c.Folder << " is not " << c.Expected;
    EXPECT_TRUE(DirectoryExists(c.Folder)) << c.Name << ": " << c.Folder;
  }
  // A number without a folder gives an empty text, not an exception.
  EXPECT_EQ(GetSpecialFolder(0x7F), "");
}

TEST(Win32Folders, VirtualStoreTwins) {
  ASSERT_TRUE(VirtualStoreSupported());
  std::string root = GetVirtualStoreRoot();
  EXPECT_TRUE(SameText(root, ReadEnvironmentVariable("LOCALAPPDATA") + "\\VirtualStore\\")) << root;
  ASSERT_GE(root.size(), 3u);
  std::string drive = root.substr(0, 1);
  // The case below needs a drive other than that of the store: Q, or R if the store itself is on
  // Q.
  char otherDrive = UpperCase(drive)[0] == 'Q' ? 'R' : 'Q';
  struct TCase {
    std::string Path;
    std::string Expected;
  };
  const TCase cases[] = {
      {drive + ":\\Program Files\\Zentrio\\Zentrio.ini", root + "Program Files\\Zentrio\\Zentrio.ini"},
      {LowerCase(drive) + ":\\Tools\\a.ini", root + "Tools\\a.ini"},
      {UpperCase(drive) + ":Tools", root + "Tools"},
      {std::string(1, otherDrive) + ":\\Tools\\a.ini", ""},
      {"\\\\server\\share\\a.ini", ""},
      {"Tools\\a.ini", ""},
  };
  // Only paths on the store's own drive have a twin. The drive, its colon and a backslash after it
  // give way to the root, so C:\Tools and C:Tools both lead to Tools below it. Another drive, a
  // share or a relative path gives an empty text.
  for (const TCase& c : cases) EXPECT_EQ(GetVirtualStorePath(c.Path), c.Expected) << c.Path;
}

}  // namespace
