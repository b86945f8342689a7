// Keep-awake, shell opening and shell links on Windows.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uWinUtils.h"
#include "support/FakeDialogs.h"
#include "support/HelperPrograms.h"
#include "support/ShellReadBack.win32.h"
#include "support/TempFolder.h"
// COM and the shell after windows.h.
#include <objbase.h>
#include <shlobj.h>

namespace {

TEST(KeepAwake, RequestsReplaceEachOtherAndOneReleaseEndsThem) {
  ReleaseKeepAwake();  // nothing to withdraw
  EXPECT_FALSE(KeepAwakeActive());
  struct {
    bool KeepDisplayOn;
    EXECUTION_STATE State;
  } cases[] = {
      {false, ES_CONTINUOUS | ES_SYSTEM_REQUIRED},
      {true, ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RequestKeepAwake(c.KeepDisplayOn));
    EXPECT_TRUE(KeepAwakeActive());
    // The previous state comes back, and setting it again changes nothing.
    EXPECT_EQ(SetThreadExecutionState(c.State), c.State) << c.KeepDisplayOn;
  }
  ReleaseKeepAwake();
  EXPECT_FALSE(KeepAwakeActive());
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), static_cast<EXECUTION_STATE>(ES_CONTINUOUS));
  ReleaseKeepAwake();
  EXPECT_FALSE(KeepAwakeActive());
}

bool Create(const std::string& linkFile, const TLink& l) {
  return CreateShortcut(linkFile, l.Target, l.Description, l.WorkingDirectory, l.Arguments, l.IconFile, l.IconIndex);
}

TEST(CreateShortcut, LinkIsReadBackWithItsIconOnlyWhenOneIsGiven) {
  TTempFolder folder;
  std::string program = HelperProgramPath("echo_args");
  std::string folderPath = folder.Path().substr(0, folder.Path().size() - 1);
  struct {
    TLink Written;
    std::string IconFile;
    int IconIndex;
  } cases[] = {
      {{program, "Run the quick action", folderPath, "/action shutdown", program, 2}, program, 2},
      {{program, "Preset \xC3\xA9t\xC3\xA9", folderPath, "/preset \"Night \xE2\x82\xAC\"", program, 0}, program, 0},
      {{program, "No icon file", "", "", "", 3}, "", 0},
      {{program, "Negative index", folderPath, "/x", program, -1}, "", 0},
  };
  for (const auto& c : cases) {
    std::string linkFile = folder / "Zentrio \xC3\xA9.lnk";  // each case overwrites the last
    ASSERT_TRUE(Create(linkFile, c.Written)) << c.Written;
    TLink expected = c.Written;
    expected.IconFile = c.IconFile;
    expected.IconIndex = c.IconIndex;
    EXPECT_EQ(ReadLink(linkFile), expected);
  }
}

TEST(CreateShortcut, UnsavableLinkGivesFalse) {
  TTempFolder folder;
  EXPECT_FALSE(CreateShortcut(folder / "missing\\x.lnk", HelperProgramPath("echo_args"), "", "", "", "", -1));
  EXPECT_FALSE(FileExists(folder / "missing\\x.lnk"));
}

// Runs Call on a thread of its own, with COM in the multithreaded apartment or without COM, and
// tells whether the thread's COM is in that state again afterwards.
bool ComUnchangedAfter(const std::function<void()>& call, bool multithreaded) {
  bool unchanged = false;
  std::thread([&] {
    if (multithreaded) CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    call();
    // Initialising again gives S_FALSE while COM is on and S_OK on a thread without it.
    HRESULT again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    unchanged = again == (multithreaded ? S_FALSE : S_OK);
    if (SUCCEEDED(again)) CoUninitialize();
    if (multithreaded) CoUninitialize();
  }).join();
  return unchanged;
}

TEST(ComUse, ThreadsComIsLeftAsItWas) {
  TTempFolder folder;
  std::string program = HelperProgramPath("echo_args");
  int saved = 0;
  struct {
    const char* Name;
    std::function<void()> Call;
  } cases[] = {
      {"CreateShortcut", [&] { saved += CreateShortcut(folder / "a.lnk", program, "", "", "", "", -1); }},
      // Wine's shell answers "not implemented": the error passes, and COM is put back all the same.
      {"MinimizeAllWindows",
       [] {
         try {
           MinimizeAllWindows();
         } catch (const EOleError&) {}
       }},
  };
  for (const auto& c : cases) {
    // On a thread in the multithreaded apartment the call's own initialisation fails, so it must
    // not undo the thread's.
    for (bool multithreaded : {false, true}) {
      EXPECT_TRUE(ComUnchangedAfter(c.Call, multithreaded)) << c.Name << " multithreaded " << multithreaded;
    }
  }
  EXPECT_EQ(saved, 2);
}

TEST(ShellOpen, ProgramIsStartedAndAMissingFileFailsQuietly) {
  TFakeDialogs dialogs;
  TTempFolder folder;
  EXPECT_TRUE(ShellOpenFile(HelperProgramPath("echo_args")));
  EXPECT_FALSE(ShellOpenFile(folder / "missing.txt"));
  EXPECT_TRUE(dialogs.Shown.empty());
}

TEST(ShellOpen, FailuresShowTheTextOfTheShellsCode) {
  TTempFolder folder;
  WriteFileAtomically(folder / "data.zentrio-unknown", "x");
  struct {
    std::string Target;
    std::string Error;
  } cases[] = {
      {folder / "missing.txt", SysErrorMessage(ERROR_FILE_NOT_FOUND) + " (2)"},
      // Code 31 is the shell's "no association", the system's 31 is a device failure.
      {folder / "data.zentrio-unknown", "There is no application associated with the given file name extension. (31)"},
  };
  for (const auto& c : cases) {
    TFakeDialogs dialogs;
    EXPECT_FALSE(ShellOpenWithErrorMessage(c.Target));
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Text,
              "Could not open the following file:\r\n\r\n" + c.Target + "\r\n\r\nError: " + c.Error + ".");
    EXPECT_EQ(dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(dialogs.Shown[0].Buttons, mbOK);
  }
  EXPECT_EQ(SysErrorMessage(ERROR_FILE_NOT_FOUND).find_first_of("\r\n"), std::string::npos);
}

}  // namespace
