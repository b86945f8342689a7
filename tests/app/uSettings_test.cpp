/*
 * Checks how the program's settings travel between global variables and an INI file. The fixture
 * writes the current globals to a temporary folder before a test and reads them back afterwards,
 * because the whole process shares them. Most tests load a text, then look at the globals or save
 * again and compare the complete file. The last two deal with the web interface: the URL built
 * from its settings, and a login that one thread reads while another replaces it.
 */
#include "app/uSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "lib/Files.h"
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

// Every test starts from the settings it found and leaves them so.
class Settings : public testing::Test {
protected:
  // A fatal failure in SetUp skips the test body, so no test changes settings that could not be
  // put back.
  void SetUp() override { ASSERT_TRUE(SaveAppSettings(Folder / "before.ini")); }
  // Folder still exists here, because the members of a fixture are destroyed only after TearDown.
  void TearDown() override { LoadAppSettings(Folder / "before.ini"); }

  // Saves the globals and returns the file's text. It uses EXPECT because ASSERT returns without a
  // value, which a function returning a string does not allow.
  std::string SavedText() {
    EXPECT_TRUE(SaveAppSettings(Folder / "saved.ini"));
    return ReadFileToString(Folder / "saved.ini");
  }
  void LoadText(const std::string& text) {
    WriteFileAtomically(Folder / "load.ini", text);
    LoadAppSettings(Folder / "load.ini");
  }

  TTempFolder Folder;
};

TEST_F(Settings, AFreshSaveHoldsEveryKeyWithItsDefaultInOrder) {
  // This holds only while the globals have their initial values, so it depends on the other tests
  // putting back what they change.
  EXPECT_EQ(SavedText(), DefaultSettingsText);
  EXPECT_EQ(FindFileNames(Folder.Path(), "*.tmp"), std::vector<std::string>{});
}

// Changes the default text, loads it and expects a save to give the same bytes again, then does
// the same with the defaults.
TEST_F(Settings, EveryKeyRoundTrips) {
  std::string changed = DefaultSettingsText;
  for (auto [from, to] : {std::pair<std::string, std::string>{"=0\r\n", "=1\r\n"}, {"=-1\r\n", "=12\r\n"}})
    for (size_t at; (at = changed.find(from)) != std::string::npos;) changed.replace(at, from.size(), to);
  // 13 is the length of "LanguageCode=", so replacing 0 characters there inserts the value right
  // behind the equals sign. The 9 for "Username=" works the same way.
  changed.replace(changed.find("LanguageCode=") + 13, 0, "de_AT");
  changed.replace(changed.find("Username=") + 9, 0, "admin");
  changed.replace(changed.find("Port=80"), 7, "Port=65535");
  LoadText(changed);
  EXPECT_EQ(SavedText(), changed);
  EXPECT_EQ(LanguageCode, "de_AT");
  EXPECT_EQ(MainHeight, 12);
  EXPECT_EQ(WebInterfacePort, 65535);
  EXPECT_TRUE(ProtectionEnabled);
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  EXPECT_EQ(access.Username, "admin");
  EXPECT_TRUE(access.AllowCmdExec);
  // The way back shows that a load can also empty a text, switch a flag off and restore -1.
  LoadText(DefaultSettingsText);
  EXPECT_EQ(SavedText(), DefaultSettingsText);
}

// Each case is loaded on top of the defaults, so a result equal to the default means that the
// value was passed over. For the flag, "true" and "yes" read as off, while an empty value and "1x"
// leave it on. Port takes 0 to 65535: 65536 and -1 leave 80. An empty IP, in contrast, is accepted
// as an empty text.
TEST_F(Settings, ValuesThatDoNotFitKeepTheirSetting) {
  struct TCase {
    const char* File;
    // The lambdas capture nothing and read the globals when called, which is after the load.
    std::function<bool()> Holds;
  };
  const TCase cases[] = {
      {"[General]\nShowTrayMessages=0", [] { return !ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=true", [] { return !ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=yes", [] { return !ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=", [] { return ShowTrayMessages; }},
      {"[General]\nShowTrayMessages=1x", [] { return ShowTrayMessages; }},
      {"[general]\nalwaysontop = 1", [] { return AlwaysOnTop; }},
      {"[Positions]\nMainPosX=abc", [] { return MainPosX == -1; }},
      {"[Positions]\nMainPosX=", [] { return MainPosX == -1; }},
      {"[Positions]\nMainPosX=99999999999", [] { return MainPosX == -1; }},
      {"[Positions]\nMainPosX=-20", [] { return MainPosX == -20; }},
      {"[WebInterface]\nPort=65536", [] { return WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=-1", [] { return WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=http", [] { return WebInterfacePort == 80; }},
      {"[WebInterface]\nPort=0", [] { return WebInterfacePort == 0; }},
      {"[WebInterface]\nIP=", [] { return WebInterfaceIP.empty(); }},
      {"[WebInterface]\nEnabled=1\n[Protection]\nPassword=ABC", [] {
         // Both sections have a key named Enabled, and setting the one under WebInterface must
         // leave the one under Protection off.
         return WebInterfaceEnabled && !ProtectionEnabled && ProtectionPassword == "ABC";
       }},
      {"\xEF\xBB\xBF[WebInterface]\r\nPassword=0C9A8074F8640985DA6ABE73BA57ACCD\r\n",
       [] { return GetWebInterfaceAccess().Password == "0C9A8074F8640985DA6ABE73BA57ACCD"; }},
  };
  for (const TCase& c : cases) {
    // Without this reset the first case would leave ShowTrayMessages off, and the later case with
    // an empty value expects it on.
    LoadText(DefaultSettingsText);
    LoadText(c.File);
    EXPECT_TRUE(c.Holds()) << c.File;
  }
}

TEST_F(Settings, TheOlderSleepKeyStandsForThreeKeys) {
  // The older key set to 1 wins over the two newer keys, although they follow it and say 0.
  LoadText("[General]\nStopOnSuspendAndRestartOnWakeUp=1\nStopOnSleep=0\nStartOnWakeUp=0\n");
  EXPECT_TRUE(StopOnSleep && StartOnWakeUp && StartOnWakeUpOnlyIfWasRunning);
  std::string saved = SavedText();
  // The save writes only the three newer keys, so the next load no longer depends on the older
  // one.
  EXPECT_EQ(saved.find("StopOnSuspendAndRestartOnWakeUp"), std::string::npos);
  EXPECT_NE(saved.find("StopOnSleep=1\r\nStartOnWakeUp=1\r\nStartOnWakeUpOnlyIfWasRunning=1\r\n"), std::string::npos);

  // Puts the three flags back to 0. In the second half the older key is 0 and does not hold back
  // StartOnWakeUp=1.
  LoadText(DefaultSettingsText);
  LoadText("[General]\nStopOnSuspendAndRestartOnWakeUp=0\nStartOnWakeUp=1\n");
  EXPECT_FALSE(StopOnSleep);
  EXPECT_TRUE(StartOnWakeUp);
  EXPECT_FALSE(StartOnWakeUpOnlyIfWasRunning);
}

TEST_F(Settings, ASaveDropsWhatTheProgramDoesNotKnow) {
  // SavedText writes to this same path, so the save meets a file with a foreign section and key
  // and has to replace all of it.
  WriteFileAtomically(Folder / "saved.ini", "[Junk]\nA=1\n[General]\nOldKey=2\nAlwaysOnTop=0\n");
  EXPECT_EQ(SavedText(), DefaultSettingsText);
}

TEST_F(Settings, AMissingFileChangesNothing) {
  // The value differs from the default, so a load that fell back to the defaults would be noticed
  // too.
  LoadText("[General]\nAlwaysOnTop=1\n");
  LoadAppSettings(Folder / "missing.ini");
  EXPECT_TRUE(AlwaysOnTop);
}

TEST_F(Settings, SavingCreatesAMissingStorageFolder) {
  // Several folder levels are missing here, not just the last one.
  std::string file = Folder / "Documents/qalvo/Zentrio/Settings.ini";
  EXPECT_TRUE(SaveAppSettings(file));
  EXPECT_EQ(ReadFileToString(file), DefaultSettingsText);
}

TEST_F(Settings, ASaveThatCannotCreateItsFolderFails) {
  // A plain file stands where the folder would have to be, so the save must return false and leave
  // that file as it was.
  WriteFileAtomically(Folder / "NotAFolder", "x");
  EXPECT_FALSE(SaveAppSettings(Folder / "NotAFolder/Settings.ini"));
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
    WebInterfaceHTTPS = c.Https;
    WebInterfaceIP = c.Address;
    WebInterfacePort = c.Port;
    EXPECT_EQ(GetWebInterfaceURL(), c.Expected);
  }
}

// The web server thread reads the login while the options dialog replaces it: it must always see
// a user name together with its own password.
TEST_F(Settings, WebInterfaceAccessIsReadWhole) {
  // The two logins differ in every field and in length, so a mixture of them matches neither.
  const TWebInterfaceAccess first{"alice", std::string(40, 'A'), false};
  const TWebInterfaceAccess second{"a much longer user name that needs memory of its own", std::string(60, 'B'), true};
  // Set before the reader starts, or its first reads could find the login from before the test and
  // count it as a mismatch.
  SetWebInterfaceAccess(first);
  // A plain int is enough: only the reader changes it, and this thread looks at it after join.
  int mismatches = 0;
  std::thread reader([&] {
    for (int i = 0; i < 20000; ++i) {
      TWebInterfaceAccess seen = GetWebInterfaceAccess();
      bool isFirst = seen.Username == first.Username && seen.Password == first.Password && !seen.AllowCmdExec;
      bool isSecond = seen.Username == second.Username && seen.Password == second.Password && seen.AllowCmdExec;
      if (!isFirst && !isSecond) ++mismatches;
    }
  });
  // Even steps write the second login and odd steps the first, so every call replaces the value.
  for (int i = 0; i < 20000; ++i) SetWebInterfaceAccess(i % 2 ? first : second);
  reader.join();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
