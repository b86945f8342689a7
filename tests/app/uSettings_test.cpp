#include "app/uSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "lib/Files.h"
#include "support/DefaultAppSettings.h"
#include "support/TempFolder.h"

namespace {

// The exact bytes of a save with untouched settings, so key order, CRLF line ends and the blank
// lines between sections all count. Loading this text also serves the tests as a reset to the
// defaults.
const char* const DefaultSettingsText =
    "[General]\r\n"
    "LanguageCode=\r\n"
    "BiDiCode=\r\n"
    "AlwaysOnTop=0\r\n"
    "MinimizeOnEventsStart=0\r\n"
    "MinimizeOnProgramLaunch=0\r\n"
    "StartEventsOnProgramLaunch=0\r\n"
    "MinimizeOnCloseClick=0\r\n"
    "StopOnSleep=0\r\n"
    "StartOnWakeUp=0\r\n"
    "StartOnWakeUpOnlyIfWasRunning=0\r\n"
    "PreventSystemSleepWhileRunning=0\r\n"
    "KeepDisplayOnWhileRunning=0\r\n"
    "ShowTrayMessages=1\r\n"
    "HideTrayIcon=0\r\n"
    "AppOnlyOneInstance=0\r\n"
    "IncreaseTablesFontSize=1\r\n"
    "SaveAndLoadDefaultPreset=1\r\n"
    "EventStatusInTrayIconHint=1\r\n"
    "EventDetailsInTrayIconHint=0\r\n"
    "ExpandEnvironmentVariables=1\r\n"
    "\r\n"
    "[Positions]\r\n"
    "MainPosX=-1\r\n"
    "MainPosY=-1\r\n"
    "MainWidth=-1\r\n"
    "MainHeight=-1\r\n"
    "EventsListColumnWidths=\r\n"
    "ActionsListColumnWidths=\r\n"
    "\r\n"
    "[WebInterface]\r\n"
    "Enabled=0\r\n"
    "HTTPS=0\r\n"
    "IP=127.0.0.1\r\n"
    "Port=80\r\n"
    "Username=\r\n"
    "Password=\r\n"
    "AllowCmdExec=0\r\n"
    "\r\n"
    "[Protection]\r\n"
    "Enabled=0\r\n"
    "Password=\r\n";

// Each test reads and writes records of its own, starting from the defaults.
class Settings : public testing::Test {
protected:
  std::string SavedText() {
    EXPECT_TRUE(SaveAppSettings(Folder / "saved.ini", Record, Access));
    return ReadFileToString(Folder / "saved.ini");
  }
  void LoadText(const std::string& text) {
    WriteFileAtomically(Folder / "load.ini", text);
    LoadAppSettings(Folder / "load.ini", Record, Access);
  }

  TTempFolder Folder;
  TAppSettings Record;
  TWebInterfaceAccess Access;
};

TEST_F(Settings, AFreshSaveHoldsEveryKeyWithItsDefaultInOrder) {
  // This holds only while the globals have their initial values, so it depends on the other tests
  // putting back what they change.
  EXPECT_EQ(SavedText(), DefaultSettingsText);
  EXPECT_EQ(FindFileNames(Folder.Path(), "*.tmp"), std::vector<std::string>{});
}

TEST_F(Settings, EveryKeyRoundTrips) {
  std::string changed = DefaultSettingsText;
  for (auto [from, to] : {std::pair<std::string, std::string>{"=0\r\n", "=1\r\n"}, {"=-1\r\n", "=12\r\n"}})
    for (size_t at; (at = changed.find(from)) != std::string::npos;) changed.replace(at, from.size(), to);
  changed.replace(changed.find("LanguageCode=") + 13, 0, "de_AT");
  changed.replace(changed.find("Username=") + 9, 0, "admin");
  changed.replace(changed.find("Port=80"), 7, "Port=65535");
  LoadText(changed);
  EXPECT_EQ(SavedText(), changed);
  EXPECT_EQ(Record.LanguageCode, "de_AT");
  EXPECT_EQ(Record.MainHeight, 12);
  EXPECT_EQ(Record.WebInterfacePort, 65535);
  EXPECT_TRUE(Record.ProtectionEnabled);
  EXPECT_EQ(Access.Username, "admin");
  EXPECT_TRUE(Access.AllowCmdExec);
  LoadText(DefaultSettingsText);
  EXPECT_EQ(SavedText(), DefaultSettingsText);
}

TEST_F(Settings, ValuesThatDoNotFitKeepTheirSetting) {
  struct TCase {
    const char* File;
    std::function<bool()> Holds;
  };
  const TCase cases[] = {
      {"[General]\nShowTrayMessages=0", [this] { return !Record.ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=true", [this] { return !Record.ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=yes", [this] { return !Record.ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=", [this] { return Record.ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=1x", [this] { return Record.ShowTrayMessages; }},
      {"[general]\nalwaysontop = 1", [this] { return Record.AlwaysOnTop; }},
      {"[Positions]\nMainPosX=abc", [this] { return Record.MainPosX == -1; }},
      {"[Positions]\nMainPosX=", [this] { return Record.MainPosX == -1; }},
      {"[Positions]\nMainPosX=99999999999", [this] { return Record.MainPosX == -1; }},
      {"[Positions]\nMainPosX=-20", [this] { return Record.MainPosX == -20; }},
      {"[WebInterface]\nPort=65536", [this] { return Record.WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=-1", [this] { return Record.WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=http", [this] { return Record.WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=0", [this] { return Record.WebInterfacePort == 0; }},
      {"[WebInterface]\nIP=", [this] { return Record.WebInterfaceIP.empty(); }},
      {"[WebInterface]\nEnabled=1\n[Protection]\nPassword=ABC",
       [this] {
         return Record.WebInterfaceEnabled && !Record.ProtectionEnabled && Record.ProtectionPassword == "ABC";
       }},
      {"\xEF\xBB\xBF[WebInterface]\r\nPassword=0CC175B9C0F1B6A831C399E269772661\r\n",
       [this] { return Access.Password == "0CC175B9C0F1B6A831C399E269772661"; }},
  };
  for (const TCase& c : cases) {
    LoadText(DefaultSettingsText);
    LoadText(c.File);
    EXPECT_TRUE(c.Holds()) << c.File;
  }
}

TEST_F(Settings, TheOlderSleepKeyStandsForThreeKeys) {
  LoadText("[General]\nStopOnSuspendAndRestartOnWakeUp=1\nStopOnSleep=0\nStartOnWakeUp=0\n");
  EXPECT_TRUE(Record.StopOnSleep && Record.StartOnWakeUp && Record.StartOnWakeUpOnlyIfWasRunning);
  std::string saved = SavedText();
  EXPECT_EQ(saved.find("StopOnSuspendAndRestartOnWakeUp"), std::string::npos);
  EXPECT_NE(saved.find("StopOnSleep=1\r\nStartOnWakeUp=1\r\nStartOnWakeUpOnlyIfWasRunning=1\r\n"), std::string::npos);

  LoadText(DefaultSettingsText);
  LoadText("[General]\nStopOnSuspendAndRestartOnWakeUp=0\nStartOnWakeUp=1\n");
  EXPECT_FALSE(Record.StopOnSleep);
  EXPECT_TRUE(Record.StartOnWakeUp);
  EXPECT_FALSE(Record.StartOnWakeUpOnlyIfWasRunning);
}

TEST_F(Settings, ASaveDropsWhatTheProgramDoesNotKnow) {
  // SavedText writes to this same path, so the save meets a file with a foreign section and key
  // and has to replace all of it.
  WriteFileAtomically(Folder / "saved.ini", "[Junk]\nA=1\n[General]\nOldKey=2\nAlwaysOnTop=0\n");
  EXPECT_EQ(SavedText(), DefaultSettingsText);
}

TEST_F(Settings, AMissingFileChangesNothing) {
  LoadText("[General]\nAlwaysOnTop=1\n");
  LoadAppSettings(Folder / "missing.ini", Record, Access);
  EXPECT_TRUE(Record.AlwaysOnTop);
}

TEST_F(Settings, SavingCreatesAMissingStorageFolder) {
  std::string file = Folder / "Documents/qalvo/Zentrio/Settings.ini";
  EXPECT_TRUE(SaveAppSettings(file, Record, Access));
  EXPECT_EQ(ReadFileToString(file), DefaultSettingsText);
}

TEST_F(Settings, ASaveThatCannotCreateItsFolderFails) {
  WriteFileAtomically(Folder / "NotAFolder", "x");
  EXPECT_FALSE(SaveAppSettings(Folder / "NotAFolder/Settings.ini", Record, Access));
  EXPECT_EQ(ReadFileToString(Folder / "NotAFolder"), "x");
}

TEST_F(Settings, WebInterfaceURL) {
  struct TCase {
    bool Https;
    const char* Address;
    uint16_t Port;
    const char* Expected;
  };
  const TCase cases[] = {
      {false, "0.0.0.0", 80, "http://127.0.0.1:80"},
      {true, "192.168.1.5", 443, "https://192.168.1.5:443"},
      {false, "127.0.0.1", 8080, "http://127.0.0.1:8080"},
      {true, "0.0.0.01", 1, "https://0.0.0.01:1"},
  };
  for (const TCase& c : cases) {
    Record.WebInterfaceHTTPS = c.Https;
    Record.WebInterfaceIP = c.Address;
    Record.WebInterfacePort = c.Port;
    EXPECT_EQ(GetWebInterfaceURL(Record), c.Expected);
  }
}

// The web server thread reads the login while the options dialog replaces it: it must always see
// a user name together with its own password.
// The program's settings are AppSettings and the web interface's snapshot.
TEST_F(Settings, TheProgramsSettingsAreReadAndWrittenWhole) {
  TDefaultAppSettings program;
  WriteFileAtomically(Folder / "program.ini", "[General]\nAlwaysOnTop=1\n[WebInterface]\nPort=8080\nUsername=bob\n");
  LoadAppSettings(Folder / "program.ini");
  EXPECT_TRUE(AppSettings.AlwaysOnTop);
  EXPECT_EQ(AppSettings.WebInterfacePort, 8080);
  EXPECT_EQ(GetWebInterfaceAccess().Username, "bob");
  EXPECT_EQ(GetWebInterfaceURL(), "http://127.0.0.1:8080");
  AppSettings.MainWidth = 640;
  ASSERT_TRUE(SaveAppSettings(Folder / "program.ini"));
  LoadAppSettings(Folder / "program.ini", Record, Access);
  EXPECT_TRUE(Record.AlwaysOnTop);
  EXPECT_EQ(Record.MainWidth, 640);
  EXPECT_EQ(Access.Username, "bob");
}

TEST_F(Settings, WebInterfaceAccessIsReadWhole) {
  TDefaultAppSettings program;
  const TWebInterfaceAccess first{"alice", std::string(40, 'A'), false};
  const TWebInterfaceAccess second{"a much longer user name that needs memory of its own", std::string(60, 'B'), true};
  SetWebInterfaceAccess(first);
  int mismatches = 0;
  std::thread reader([&] {
    for (int i = 0; i < 20000; ++i) {
      TWebInterfaceAccess seen = GetWebInterfaceAccess();
      bool isFirst = seen.Username == first.Username && seen.Password == first.Password && !seen.AllowCmdExec;
      bool isSecond = seen.Username == second.Username && seen.Password == second.Password && seen.AllowCmdExec;
      if (!isFirst && !isSecond) ++mismatches;
    }
  });
  for (int i = 0; i < 20000; ++i) SetWebInterfaceAccess(i % 2 ? first : second);
  reader.join();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
