// The storage macros and the redirect file on the Wine prefix's real folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/uStorage.h"
#include "lib/Files.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"
#include "support/KnownFolders.win32.h"

namespace {

// With a null module, GetModuleFileNameW gives the path of the running executable. The delimiter
// is added because parent_path drops it.
std::string TestProgramFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return Narrow(std::filesystem::path(std::wstring(path, length)).parent_path().wstring()) + "\\";
}

TEST(Win32Storage, MacrosAreTheRealFolders) {
  const IStorageEnvironment& system = SystemStorageEnvironment();
  // KnownFolderPath returns the folder without a delimiter at its end, while the macros give one.
  std::string documents = KnownFolderPath(FOLDERID_Documents) + "\\";
  std::string publicDocuments = KnownFolderPath(FOLDERID_PublicDocuments) + "\\";
  struct TCase {
    const char* Text;
    std::string Expected;
  };
  const TCase cases[] = {
      {"#USER#", documents + "qalvo\\Zentrio\\"},
      {"#ALL#", publicDocuments + "qalvo\\Zentrio\\"},
      {"#USERDOCUMENTS#", documents},
      {"#PUBLICDOCUMENTS#", publicDocuments},
      {"#USERPROFILE#", ReadEnvironmentVariable("USERPROFILE") + "\\"},
      {"#WORKINGDIR#", Narrow(std::filesystem::current_path().wstring())},
      {"#APPDIR#", TestProgramFolder()},
  };
  for (const TCase& c : cases) {
    // This expands the text alone, without the final delimiter that InitStorage adds, so
    // "#WORKINGDIR#" is expected without one.
    std::string folder = ExpandStorageMacros(c.Text, "qalvo", "Zentrio", system);
    // Case is ignored because Windows does so in paths, and two sources may spell the same folder
    // differently.
    EXPECT_TRUE(SameText(folder, c.Expected)) << c.Text << " gives " << folder << ", not " << c.Expected;
  }
}

TEST(Win32Storage, ARedirectFileBesideTheProgramMovesTheFolder) {
  std::string name = "StorageTest" + IntToStr(GetCurrentProcessId()) + ".ini";
  std::string redirect = TestProgramFolder() + name;
  WriteFileAtomically(redirect, "\xEF\xBB\xBF#USERDOCUMENTS#%USERNAME%\\Zentrio\r\n");
  bool redirected = InitStorage(name, "qalvo", "Zentrio");
  DeleteFile(redirect);
  EXPECT_TRUE(redirected);
  std::string expected =
      KnownFolderPath(FOLDERID_Documents) + "\\" + ReadEnvironmentVariable("USERNAME") + "\\Zentrio\\";
  EXPECT_TRUE(SameText(GetStorageFolder(), expected)) << GetStorageFolder();

  EXPECT_FALSE(InitStorage(name, "qalvo", "Zentrio"));
  EXPECT_TRUE(SameText(GetStorageFolder(), TestProgramFolder())) << GetStorageFolder();
}

}  // namespace
