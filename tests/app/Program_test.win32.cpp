// The real program, started from a copy in a folder of its own with its storage folder elsewhere:
// it opens where its settings say with the lists of its default preset, and closing it writes
// both back.
#include <gtest/gtest.h>

#include <string>

#include "lib/Files.h"
#include "lib/IniFiles.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"

namespace {

struct TWindowSearch {
  DWORD ProcessId;
  HWND Found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TWindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // The main window is the one with the menu bar (a message box has the same title).
  if (process == search->ProcessId && IsWindowVisible(window) && GetMenu(window)) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

HWND WaitForMainWindow(DWORD processId) {
  for (int i = 0; i < 400; ++i) {
    TWindowSearch search{processId};
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    if (search.Found) return search.Found;
    Sleep(50);
  }
  return nullptr;
}

class ProgramRun {
public:
  explicit ProgramRun(const std::string& exe) {
    STARTUPINFOW startup{sizeof startup};
    std::wstring command = L"\"" + Widen(exe) + L"\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &FProcess))
      throw std::runtime_error("the program did not start");
    CloseHandle(FProcess.hThread);
  }
  ~ProgramRun() {
    if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(FProcess.hProcess, 9);
    CloseHandle(FProcess.hProcess);
  }
  DWORD Id() const { return FProcess.dwProcessId; }
  // The exit code, or STILL_ACTIVE when the program did not end in time.
  DWORD WaitForExit() {
    WaitForSingleObject(FProcess.hProcess, 20000);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(FProcess.hProcess, &code);
    return code;
  }

private:
  PROCESS_INFORMATION FProcess{};
};

TEST(Program, RestoresAndSavesItsPlacementAndDefaultPreset) {
  TTempFolder programFolder, storage;
  std::string exe = programFolder / "Zentrio.exe";
  ASSERT_TRUE(CopyFileW(Widen(ProgramPath()).c_str(), Widen(exe).c_str(), FALSE));
  WriteFileAtomically(programFolder / "Storage.ini", storage.Path());
  WriteFileAtomically(storage / "Settings.ini",
                      "[General]\r\nShowTrayMessages=0\r\n[Positions]\r\nMainPosX=50\r\nMainPosY=60\r\n"
                      "MainWidth=640\r\nMainHeight=480\r\nEventsListColumnWidths=111|222|133|\r\n");
  ForceDirectories(storage / "Presets");
  WriteFileAtomically(storage / "Presets\\[default].spr",
                      "[General]\r\nLogic=2\r\n[Event1]\r\nID=Countdown\r\nConfig=Time=0:01:17;\r\n");

  ProgramRun program(exe);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(rect.top, 60);
  EXPECT_EQ(rect.right - rect.left, 640);
  EXPECT_EQ(rect.bottom - rect.top, 480);

  SetWindowPos(window, nullptr, 100, 110, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);

  TMemIniFile settings(storage / "Settings.ini");
  EXPECT_EQ(settings.ReadInteger("Positions", "MainPosX", 0), 100);
  EXPECT_EQ(settings.ReadInteger("Positions", "MainPosY", 0), 110);
  EXPECT_EQ(settings.ReadInteger("Positions", "MainWidth", 0), 700);
  EXPECT_EQ(settings.ReadInteger("Positions", "MainHeight", 0), 500);
  EXPECT_EQ(settings.ReadString("Positions", "EventsListColumnWidths", ""), "111|222|133|");
  EXPECT_EQ(settings.ReadString("Positions", "ActionsListColumnWidths", ""), "100|200|170|");
  TMemIniFile preset(storage / "Presets\\[default].spr");
  EXPECT_EQ(preset.ReadInteger("General", "Logic", 0), 2);
  EXPECT_EQ(preset.ReadString("Event1", "ID", ""), "Countdown");
  EXPECT_EQ(preset.ReadString("Event1", "Config", ""), "TIME=0:01:17;");
  EXPECT_FALSE(FileExists(programFolder / "Settings.ini"));
}

}  // namespace
