// The real program, started from a copy in a folder of its own with its storage folder elsewhere:
// it opens where its settings say with the lists of its default preset, closing it writes both
// back, and a run whose last action closes the program ends the process.
#include <gtest/gtest.h>

#include <string>

#include "lib/Files.h"
#include "lib/IniFiles.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "support/CurlClient.win32.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"
#include "web/uWebServer.h"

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

// A copy of the program whose redirect file points at a storage folder of its own.
struct ProgramCopy {
  ProgramCopy(const std::string& settings, const std::string& defaultPreset) {
    EXPECT_TRUE(CopyFileW(Widen(ProgramPath()).c_str(), Widen(Exe).c_str(), FALSE));
    WriteFileAtomically(Folder / "Storage.ini", Storage.Path());
    WriteFileAtomically(Storage / "Settings.ini", settings);
    ForceDirectories(Storage / "Presets");
    WriteFileAtomically(Storage / "Presets\\[default].spr", defaultPreset);
  }
  TTempFolder Folder, Storage;
  std::string Exe = Folder / "Zentrio.exe";
};

TEST(Program, RestoresAndSavesItsPlacementAndDefaultPreset) {
  ProgramCopy copy("[General]\r\nShowTrayMessages=0\r\n[Positions]\r\nMainPosX=50\r\nMainPosY=60\r\n"
                   "MainWidth=640\r\nMainHeight=480\r\nEventsListColumnWidths=111|222|133|\r\n",
                   "[General]\r\nLogic=2\r\n[Event1]\r\nID=Countdown\r\nConfig=Time=0:01:17;\r\n");
  TTempFolder& storage = copy.Storage;

  ProgramRun program(copy.Exe);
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
  EXPECT_FALSE(FileExists(copy.Folder / "Settings.ini"));
}

TEST(Program, RunThatEndsByClosingTheProgramEndsTheProcess) {
  // A countdown of two seconds, a message that times out after one, then "Close application".
  ProgramCopy copy("[General]\r\nStartEventsOnProgramLaunch=1\r\nShowTrayMessages=0\r\n",
                   "[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=TIME=0:00:02;\r\n"
                   "[Action1]\r\nID=Message\r\nConfig=TEXT=Closing;SECONDS=1;\r\n"
                   "[Action2]\r\nID=Utilities\r\nConfig=ACTION=1;PAUSESECONDS=10;\r\n");
  ProgramRun program(copy.Exe);
  ASSERT_NE(WaitForMainWindow(program.Id()), nullptr);
  EXPECT_EQ(program.WaitForExit(), 0u);
  // An orderly end: the default preset was written back with the whole configuration.
  TMemIniFile preset(copy.Storage / "Presets\\[default].spr");
  EXPECT_EQ(preset.ReadString("Action2", "ID", ""), "Utilities");
  EXPECT_TRUE(FileExists(copy.Storage / "Settings.ini"));
}

// The language of the settings, applied before the first window: a catalog in data\Languages
// beside the program translates the main window, and a right-to-left language mirrors it.
TEST(Program, ShowsTheMainWindowInTheLanguageOfTheSettings) {
  struct TCase {
    const char* Code;
    const char* BiDi;
    const char* Catalog;
    const char* Title;
    bool Mirrored;
  };
  const TCase cases[] = {
      {"de", "", "zentrio.de.po", "Zentrio Deutsch", false},
      {"ar_EG", "", "zentrio.ar.po", "\xD8\xB2\xD9\x86\xD8\xAA\xD8\xB1\xD9\x8A\xD9\x88", true},
      {"DEFAULT", "RTL", "zentrio.de.po", "Zentrio", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    ProgramCopy copy(std::string("[General]\r\nShowTrayMessages=0\r\nLanguageCode=") + c.Code + "\r\nBiDiCode=" + c.BiDi +
                         "\r\n",
                     "[General]\r\nLogic=0\r\n");
    ForceDirectories(copy.Folder / "data\\Languages");
    std::string title = c.Catalog == std::string("zentrio.de.po") ? "Zentrio Deutsch" : c.Title;
    WriteFileAtomically(copy.Folder / "data\\Languages\\" + c.Catalog,
                        "msgid \"\"\nmsgstr \"Language: x\\n\"\n\nmsgctxt \"TFORM_MAIN.CAPTION\"\nmsgid \"Zentrio\"\nmsgstr \"" +
                            title + "\"\n");

    ProgramRun program(copy.Exe);
    HWND window = WaitForMainWindow(program.Id());
    ASSERT_NE(window, nullptr);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    EXPECT_EQ(Narrow(text), c.Title);
    EXPECT_EQ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, c.Mirrored);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
  }
}

struct TTextSearch {
  DWORD ProcessId;
  std::string Prefix;
  HWND Found = nullptr;
};

BOOL CALLBACK FindChildText(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<TTextSearch*>(data);
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  if (Narrow(text).rfind(search->Prefix, 0) == 0) search->Found = GetAncestor(child, GA_ROOT);
  return search->Found == nullptr;
}

BOOL CALLBACK FindWindowWithText(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TTextSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->ProcessId && IsWindowVisible(window)) EnumChildWindows(window, FindChildText, data);
  return search->Found == nullptr;
}

// A visible window of the process that shows a text beginning with Prefix.
HWND WaitForWindowShowing(DWORD processId, const std::string& prefix) {
  for (int i = 0; i < 400; ++i) {
    TTextSearch search{processId, prefix};
    EnumWindows(FindWindowWithText, reinterpret_cast<LPARAM>(&search));
    if (search.Found) return search.Found;
    Sleep(50);
  }
  return nullptr;
}

// The web interface cannot listen on a port that another program holds: the program says so
// and goes on without it.
TEST(Program, RunsOnWithAWarningWhenTheWebInterfacesPortIsTaken) {
  TWebServer other;
  other.Start(0, "127.0.0.1");
  ProgramCopy copy("[General]\r\nShowTrayMessages=0\r\n[WebInterface]\r\nEnabled=1\r\nIP=127.0.0.1\r\nPort=" +
                       std::to_string(other.GetPort()) + "\r\n",
                   "[General]\r\nLogic=0\r\n");
  ProgramRun program(copy.Exe);
  HWND warning = WaitForWindowShowing(program.Id(), "Failed to start web server: ");
  ASSERT_NE(warning, nullptr);
  PostMessageW(warning, WM_CLOSE, 0, 0);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(warning) || !IsWindowVisible(warning); }));
  EXPECT_TRUE(other.GetActive());
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// The shipped pages beside a copy of the program: a browser sees its quick actions and presets,
// and closing it from the web ends the process through the main window.
TEST(Program, ServesItsWebInterfaceAndClosesFromIt) {
  uint16_t port;
  {
    TWebServer probe;  // a port that is free now
    probe.Start(0, "127.0.0.1");
    port = probe.GetPort();
  }
  ProgramCopy copy("[General]\r\nShowTrayMessages=0\r\n[WebInterface]\r\nEnabled=1\r\nIP=127.0.0.1\r\nPort=" +
                       std::to_string(port) + "\r\n",
                   "[General]\r\nLogic=0\r\n");
  WriteFileAtomically(copy.Storage / "Presets\\Night shift.spr", "[General]\r\nLogic=0\r\n");
  std::string source = __FILE__;
  std::string templates = "Z:" + source.substr(0, source.rfind("/tests/")) + "/data/WebInterface/Templates/";
  ForceDirectories(copy.Folder / "data\\WebInterface\\Templates");
  for (const char* name : {"header.html", "footer.html", "home.html", "info.html", "message.html", "processes.html"})
    ASSERT_TRUE(CopyFileW(Widen(templates + name).c_str(), Widen(copy.Folder / "data\\WebInterface\\Templates\\" + name).c_str(), FALSE));

  ProgramRun program(copy.Exe);
  ASSERT_NE(WaitForMainWindow(program.Id()), nullptr);
  TCurlClient curl;
  std::string site = "http://127.0.0.1:" + std::to_string(port);
  // The server starts listening just after the window shows.
  THttpAnswer home;
  for (ULONGLONG end = GetTickCount64() + 30000; home.Status == 0 && GetTickCount64() < end;) {
    home = curl.Fetch(site + "/");
    if (home.Status == 0) Sleep(100);
  }
  EXPECT_EQ(home.Status, 200);
  EXPECT_NE(home.Body.find("<title>Zentrio Web Interface</title>"), std::string::npos);
  EXPECT_NE(home.Body.find("value=\"Night shift\""), std::string::npos);
  EXPECT_NE(home.Body.find("Shutdown"), std::string::npos);
  THttpAnswer closing = curl.Fetch(site + "/close");
  EXPECT_EQ(closing.Status, 200);
  EXPECT_NE(closing.Body.find("Program is closing."), std::string::npos);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
