// The real program, started from a copy in a folder of its own with its storage folder elsewhere:
// it opens where its settings say with the lists of its default preset, closing it writes both
// back, and a run whose last action closes the program ends the process. Its command line, its
// single-instance refusal and its migration of older settings are seen from outside too.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ProgramRun.win32.h"
#include "lib/IniFiles.h"
#include "lib/WinApi.win32.h"
#include "services/uRegistry.win32.h"
#include "support/CurlClient.win32.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"
#include "web/uWebServer.h"

namespace {

constexpr char kQuiet[] = "[General]\r\nShowTrayMessages=0\r\n";
constexpr char kEmptyPreset[] = "[General]\r\nLogic=0\r\n";
// A countdown of one second whose action closes the program.
constexpr char kClosingPreset[] =
    "[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=TIME=0:00:01;\r\n"
    "[Action1]\r\nID=Utilities\r\nConfig=ACTION=1;PAUSESECONDS=10;\r\n";
constexpr char kRefusal[] = "Cannot start because another running instance has been detected.";
constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST(Program, RestoresAndSavesItsPlacementAndDefaultPreset) {
  ProgramCopy copy(
      "[General]\r\nShowTrayMessages=0\r\n[Positions]\r\nMainPosX=50\r\nMainPosY=60\r\n"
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

// The language of the settings, applied before the first window: a catalog in Languages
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
    ProgramCopy copy(
        std::string("[General]\r\nShowTrayMessages=0\r\nLanguageCode=") + c.Code + "\r\nBiDiCode=" + c.BiDi + "\r\n",
        "[General]\r\nLogic=0\r\n");
    ForceDirectories(copy.Folder / "Languages");
    std::string title = c.Catalog == std::string("zentrio.de.po") ? "Zentrio Deutsch" : c.Title;
    WriteFileAtomically(
        copy.Folder / "Languages\\" + c.Catalog,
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

// "/action" runs a quick action and ends before any window: the settings are not even saved.
TEST(Program, ActionSwitchEndsWithItsOutcomeAndNoWindow) {
  struct TCase {
    std::vector<std::string> Parameters;
    DWORD ExitCode;
  };
  const TCase cases[] = {{{"/action"}, 1}, {{"/action", "NoSuchAction"}, 1}, {{"/action", "HangUp"}, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Parameters));
    std::string settings = std::string(kQuiet) + "StartEventsOnProgramLaunch=1\r\n";
    ProgramCopy copy(settings, kClosingPreset);
    ProgramRun program(copy.Exe, c.Parameters);
    EXPECT_EQ(program.WaitForExit(), c.ExitCode);
    EXPECT_EQ(ReadFileToString(copy.Storage / "Settings.ini"), settings);
  }
}

TEST(Program, UninstallRemovesBothAutorunEntriesAndOnlyInItsExactCase) {
  ProgramCopy copy(kQuiet, kEmptyPreset);
  TRegistryEx allUsers(true), currentUser(true);
  allUsers.SetRootKey(HKEY_LOCAL_MACHINE);
  for (TRegistryEx* registry : {&allUsers, &currentUser}) registry->WriteString(kRunKey, copy.Exe, copy.Exe);

  ProgramRun ignored(copy.Exe, {"/UNINSTALL"});
  CloseMainWindow(ignored);
  for (TRegistryEx* registry : {&allUsers, &currentUser}) EXPECT_EQ(registry->ReadString(kRunKey, copy.Exe), copy.Exe);

  ProgramRun uninstall(copy.Exe, {"/uninstall"});
  EXPECT_EQ(uninstall.WaitForExit(), 0u);
  for (TRegistryEx* registry : {&allUsers, &currentUser}) {
    EXPECT_EQ(registry->ReadString(kRunKey, copy.Exe), "");
    EXPECT_THROW(registry->DeleteValue(kRunKey, copy.Exe), ERegistryException);  // gone, not emptied
  }
  for (TRegistryEx* registry : {&allUsers, &currentUser}) {
    try {
      registry->DeleteValue(kRunKey, copy.Exe);
    } catch (const ERegistryException&) {}
  }
}

// The preset of "/preset" starts monitoring although the settings do not ask for it: its
// countdown ends in closing the program.
TEST(Program, PresetSwitchLoadsThePresetAndStartsMonitoring) {
  ProgramCopy copy(std::string(kQuiet) + "StartEventsOnProgramLaunch=0\r\n", kEmptyPreset);
  copy.WritePreset("Night shift", kClosingPreset);
  ProgramRun program(copy.Exe, {"/preset", "Night shift"});
  EXPECT_EQ(program.WaitForExit(60000), 0u);
}

// A name that is no listed preset is refused with the warning, and monitoring does not start
// although the settings ask for it (the default preset would close the program).
TEST(Program, PresetSwitchWithAnUnknownNameWarnsAndStartsNothing) {
  ProgramCopy copy(std::string(kQuiet) + "StartEventsOnProgramLaunch=1\r\n", kClosingPreset);
  copy.WritePreset("Night", kClosingPreset);
  for (const std::string& name : {std::string("Nobody"), copy.Storage / "Presets\\Night.spr"}) {
    SCOPED_TRACE(name);
    ProgramRun program(copy.Exe, {"/preset", name});
    HWND warning = WaitForWindowWithText(program.Id(), "Failed to load preset: " + name);
    ASSERT_NE(warning, nullptr);
    PostMessageW(warning, WM_CLOSE, 0, 0);
    HWND window = WaitForMainWindow(program.Id());
    ASSERT_NE(window, nullptr);
    // Long enough for the one-second countdown to have closed the program had it started.
    EXPECT_EQ(program.WaitForExit(4000), STILL_ACTIVE);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
  }
}

// The first instance waits in the tray; the refused second one calls its window up.
TEST(Program, WithOneInstanceOnlyASecondStartIsRefusedAndShowsTheFirst) {
  ProgramCopy copy(std::string(kQuiet) + "AppOnlyOneInstance=1\r\nMinimizeOnProgramLaunch=1\r\n", kEmptyPreset);
  ProgramRun first(copy.Exe);
  ASSERT_TRUE(WaitUntil([&] {
    HWND channel = FindWindowW(L"qalvo/Zentrio/{EEC56D33-3932-4075-95FC-76D4B20EC972}", nullptr);
    DWORD owner = 0;
    if (channel) GetWindowThreadProcessId(channel, &owner);
    return owner == first.Id();
  }));
  ProgramRun second(copy.Exe);
  HWND refusal = WaitForWindowWithText(second.Id(), kRefusal);
  ASSERT_NE(refusal, nullptr);
  HWND window = WaitForMainWindow(first.Id());
  EXPECT_NE(window, nullptr);
  PostMessageW(refusal, WM_CLOSE, 0, 0);
  EXPECT_EQ(second.WaitForExit(), 0u);
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.WaitForExit(), 0u);
}

TEST(Program, WithoutTheLimitTwoInstancesRun) {
  ProgramCopy copy(kQuiet, kEmptyPreset);
  ProgramRun first(copy.Exe);
  ASSERT_NE(WaitForMainWindow(first.Id()), nullptr);
  ProgramRun second(copy.Exe);
  ASSERT_NE(WaitForMainWindow(second.Id()), nullptr);
  CloseMainWindow(second);
  CloseMainWindow(first);
}

// An older version kept its settings beside the program; with a redirect they move to the
// storage folder, and the moved settings are the ones in force.
TEST(Program, MigratesTheOldSettingsAndPresetsIntoTheStorageFolder) {
  ProgramCopy copy(std::nullopt, kEmptyPreset);
  WriteFileAtomically(copy.Folder / "Zentrio.ini",
                      std::string(kQuiet) + "[Positions]\r\nMainPosX=70\r\nMainPosY=80\r\n");
  ForceDirectories(copy.Folder / "Presets");
  WriteFileAtomically(copy.Folder / "Presets\\Night.spr", kEmptyPreset);
  ProgramRun program(copy.Exe);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 70);
  EXPECT_EQ(rect.top, 80);
  std::string log = ReadFileToString(copy.Storage / "Migration.log");
  EXPECT_EQ(log.rfind("Migration initiated at ", 0), 0u);
  EXPECT_NE(log.find("\r\nSource directory: " + copy.Folder.Path() + "\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\r\nRename to: " + copy.Storage / "Settings.ini" + "\r\nRename result: OK\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(ReadFileToString(copy.Storage / "Presets\\Night.spr"), kEmptyPreset);
  EXPECT_TRUE(FileExists(copy.Folder / "Zentrio.ini"));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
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
  HWND warning = WaitForWindowWithText(program.Id(), "Failed to start web server: ");
  ASSERT_NE(warning, nullptr);
  PostMessageW(warning, WM_CLOSE, 0, 0);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(warning) || !IsWindowVisible(warning); }));
  EXPECT_TRUE(other.GetActive());
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// Saves that a dead process left half done are cleared away; a living writer's file stays.
TEST(Program, RemovesTheTemporaryFilesOfEndedProcesses) {
  ProgramCopy copy(kQuiet, kEmptyPreset);
  const std::string dead = ".4000000.tmp", living = "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  for (const std::string& name : {"Settings.ini" + dead, "Presets\\Night.spr" + dead, "Settings.ini" + living})
    WriteFileAtomically(copy.Storage / name, "partial");
  ProgramRun program(copy.Exe);
  CloseMainWindow(program);
  EXPECT_FALSE(FileExists(copy.Storage / ("Settings.ini" + dead)));
  EXPECT_FALSE(FileExists(copy.Storage / ("Presets\\Night.spr" + dead)));
  EXPECT_TRUE(FileExists(copy.Storage / ("Settings.ini" + living)));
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
  ForceDirectories(copy.Folder / "WebInterface\\Templates");
  for (const char* name : {"header.html", "footer.html", "home.html", "info.html", "message.html", "processes.html"})
    ASSERT_TRUE(CopyFileW(Widen(templates + name).c_str(),
                          Widen(copy.Folder / "WebInterface\\Templates\\" + name).c_str(), FALSE));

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
