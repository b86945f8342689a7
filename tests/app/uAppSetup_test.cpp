/*
 * Checks what happens between program start and the main window: parsing the parameters, acting on
 * the switch found, moving an older settings file and removing leftover temporary files.
 * ParseCommandLine turns the parameters into one switch and one value. ProcessCommandLine then
 * answers with an exit code or with nothing, and ProcessPresetSwitch reports through two flags.
 * Fakes that record their calls stand in for the autorun entries and quick actions, so order and
 * repetition can be compared. The migration and temporary file tests work on real files in
 * temporary folders and compare what is left on disk with the log.
 */
#include "app/uAppSetup.h"

#include <gtest/gtest.h>

#include <set>

#include "core/PresetFixture.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Files.h"
#include "support/TempFolder.h"

namespace {

// Relies on Path() ending with the folder separator and returns that last character, so expected
// paths match on a platform with either kind of slash.
std::string Delim(const TTempFolder& folder) { return std::string(1, folder.Path().back()); }

// The first parameter alone decides the switch and the second is its value. Later ones are
// ignored: "/preset", "Night shift", "more" gives the value "Night shift". A switch without a
// value is still that switch with an empty value, which the callers have to handle.
TEST(CommandLine, OnlyTheFirstParameterInItsExactCaseIsASwitch) {
  struct TCase {
    std::vector<std::string> Params;
    TCommandSwitch Switch;
    std::string Value;
  };
  const TCase cases[] = {
      {{}, TCommandSwitch::None, ""},
      {{"/uninstall"}, TCommandSwitch::Uninstall, ""},
      {{"/uninstall", "x"}, TCommandSwitch::Uninstall, ""},
      {{"/UNINSTALL"}, TCommandSwitch::None, ""},
      {{"/action", "Lock"}, TCommandSwitch::Action, "Lock"},
      {{"/action"}, TCommandSwitch::Action, ""},
      {{"/Action", "Lock"}, TCommandSwitch::None, ""},
      {{"/preset", "Night shift", "more"}, TCommandSwitch::Preset, "Night shift"},
      {{"/preset"}, TCommandSwitch::Preset, ""},
      {{"x", "/preset", "Night"}, TCommandSwitch::None, ""},
  };
  for (const TCase& c : cases) {
    // The failure text prints the parameters, because the cases of the loop share the same source
    // lines.
    TCommandLine line = ParseCommandLine(c.Params);
    EXPECT_EQ(line.Switch, c.Switch) << testing::PrintToString(c.Params);
    EXPECT_EQ(line.Value, c.Value) << testing::PrintToString(c.Params);
  }
}

// The registry text has to equal the path as a whole, apart from letter case. Quotes or added
// parameters make it a different entry, and an empty value matches no path.
TEST(CommandLine, AnAutorunValueMatchesThePathInAnyLetterCaseButNotQuoted) {
  EXPECT_TRUE(IsAutorunData("C:\\Tools\\Zentrio.exe", "C:\\Tools\\Zentrio.exe"));
  EXPECT_TRUE(IsAutorunData("c:\\TOOLS\\zentrio.EXE", "C:\\Tools\\Zentrio.exe"));
  EXPECT_FALSE(IsAutorunData("\"C:\\Tools\\Zentrio.exe\"", "C:\\Tools\\Zentrio.exe"));
  EXPECT_FALSE(IsAutorunData("C:\\Tools\\Zentrio.exe /preset x", "C:\\Tools\\Zentrio.exe"));
  EXPECT_FALSE(IsAutorunData("", "C:\\Tools\\Zentrio.exe"));
}

// Entries that are enabled per root; removing one may be made to fail.
class TFakeAutorun : public IAutorunEntries {
public:
  // The key is the root itself: true stands for the entry of all users, false for that of the
  // current user.
  bool IsAutorunEnabled(bool allUsers) override { return Enabled.count(allUsers) != 0; }
  void SetAutorun(bool allUsers, bool enable) override {
    // Recorded before the possible throw, so a failed attempt shows up in Calls too. Removing the
    // entry of all users gives "all-", enabling the user's gives "user+".
    Calls.push_back(std::string(allUsers ? "all" : "user") + (enable ? "+" : "-"));
    // Thrown before the set is changed, so the entry that could not be removed still counts as
    // enabled.
    if (allUsers && FailAllUsers) throw Exception("Failed to delete registry value by name \"x\" in key \"y\".");
    if (enable) Enabled.insert(allUsers);
    else Enabled.erase(allUsers);
  }
  std::set<bool> Enabled;
  bool FailAllUsers = false;
  std::vector<std::string> Calls;
};

// Each root is asked first and only an enabled entry is removed, with all users before the current
// user. With nothing enabled there are no calls, and the exit code is still 0.
TEST(CommandLine, UninstallRemovesTheEntriesThatExist) {
  struct TCase {
    std::set<bool> Enabled;
    std::vector<std::string> Calls;
  };
  const TCase cases[] = {{{true, false}, {"all-", "user-"}}, {{false}, {"user-"}}, {{true}, {"all-"}}, {{}, {}}};
  for (const TCase& c : cases) {
    TFakeAutorun autorun;
    autorun.Enabled = c.Enabled;
    std::optional<TEarlyExit> exit = ProcessCommandLine(ParseCommandLine({"/uninstall"}), autorun);
    // ASSERT rather than EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->ExitCode, 0);
    EXPECT_EQ(exit->ErrorText, "");
    EXPECT_EQ(autorun.Calls, c.Calls);
    EXPECT_TRUE(autorun.Enabled.empty());
  }
}

// The failure for all users must not end the loop over the roots: "user-" follows "all-". The
// exception's message becomes the error text, the exit code turns to 1, and the entry of all users
// is the one left.
TEST(CommandLine, UninstallThatCannotRemoveTheAllUsersEntryStillRemovesTheUsersAndFails) {
  TFakeAutorun autorun;
  autorun.Enabled = {true, false};
  autorun.FailAllUsers = true;
  std::optional<TEarlyExit> exit = ProcessCommandLine(ParseCommandLine({"/uninstall"}), autorun);
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->ExitCode, 1);
  EXPECT_EQ(exit->ErrorText, "Failed to delete registry value by name \"x\" in key \"y\".");
  EXPECT_EQ(autorun.Calls, (std::vector<std::string>{"all-", "user-"}));
  EXPECT_EQ(autorun.Enabled, std::set<bool>{true});
}

// Counts its runs in an integer of the test. The success flag also chooses the ID, so one class
// serves as the action that works, "Chime", and the one that fails, "Broken".
class TCountingQuickAction : public TZeQuickActionObject {
public:
  TCountingQuickAction(int& runs, bool succeeds) : FRuns(runs), FSucceeds(succeeds) {}
  std::string GetID() const override { return FSucceeds ? "Chime" : "Broken"; }
  std::string GetCaption() const override { return GetID(); }
  bool Execute() override {
    ++FRuns;
    return FSucceeds;
  }

private:
  // A reference to the caller's counter, which has to outlive this object.
  int& FRuns;
  bool FSucceeds;
};

TEST(CommandLine, ActionRunsOnlyARegisteredQuickAction) {
  int runs = 0;
  // The list is shared by the whole process, so entries from elsewhere are dropped before the two
  // of this test go in.
  FreeQuickActionList();
  AddQuickAction(std::make_unique<TCountingQuickAction>(runs, true));
  AddQuickAction(std::make_unique<TCountingQuickAction>(runs, false));
  struct TCase {
    std::vector<std::string> Params;
    std::optional<int> ExitCode;
    int Runs;
  };
  // The ID matches in any letter case but otherwise exactly, so a trailing space or a path prefix
  // finds nothing. Exit code 1 covers both an unknown ID, with 0 runs, and an action that ran and
  // returned false, with 1 run. Without the /action switch there is no early exit at all.
  const TCase cases[] = {
      {{"/action", "Chime"}, 0, 1},
      {{"/action", "cHIME"}, 0, 1},
      {{"/action", "Broken"}, 1, 1},
      {{"/action"}, 1, 0},
      {{"/action", "..\\Chime"}, 1, 0},
      {{"/action", "Chime "}, 1, 0},
      {{"/ACTION", "Chime"}, std::nullopt, 0},
      {{"/preset", "Chime"}, std::nullopt, 0},
  };
  TFakeAutorun autorun;
  for (const TCase& c : cases) {
    runs = 0;
    std::optional<TEarlyExit> exit = ProcessCommandLine(ParseCommandLine(c.Params), autorun);
    // Maps the optional result to an optional exit code, so "goes on starting" and "ends with 0"
    // stay distinct in the comparison.
    EXPECT_EQ(exit ? std::optional<int>(exit->ExitCode) : std::nullopt, c.ExitCode) << testing::PrintToString(c.Params);
    EXPECT_EQ(runs, c.Runs) << testing::PrintToString(c.Params);
  }
  // One fake serves all the cases, so this shows that none of them touched the autorun entries.
  EXPECT_TRUE(autorun.Calls.empty());
  // The registered actions refer to the local counter, so they are freed before it goes out of
  // scope.
  FreeQuickActionList();
}

using PresetSwitchTest = PresetTest;

// Both flags start false and have to be set by the call. The loaded content is checked through the
// holder: Logic=2 arrives as zelOR and the Event1 section as one row.
TEST_F(PresetSwitchTest, AListedPresetLoadsWithoutAWord) {
  WritePresetText("Night shift", "[General]\r\nLogic=2\r\n[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=5:1;\r\n");
  bool given = false, loaded = false;
  ProcessPresetSwitch(ParseCommandLine({"/preset", "Night shift"}), given, loaded);
  EXPECT_TRUE(given);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(Holder.Logic, zelOR);
  EXPECT_EQ(Holder.EventRows.size(), 1u);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(PresetSwitchTest, ANameThatIsNotAListedPresetIsRefusedWithTheWarning) {
  WritePresetText("Night", "[General]\r\nLogic=2\r\n");
  TTempFolder elsewhere;
  WriteFileAtomically(elsewhere / "Outside.spr", "[General]\r\nLogic=2\r\n");
  // The name must be one from the list of presets, not a path. Several entries lead to a file that
  // does exist: the full name of a preset outside the folder, the full name of "Night" itself, and
  // a relative detour back to it. The extension or a trailing space also makes the name a
  // different one.
  const std::string names[] = {"Missing",
                               "",
                               elsewhere / "Outside.spr",
                               GetPresetFileName("Night"),
                               ".." + Delim(Storage) + "Presets" + Delim(Storage) + "Night",
                               "Night.spr",
                               "NIGHT "};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Dialogs.Shown.clear();
    // The flag starts true here, so the false checked below can come only from the call.
    bool given = false, loaded = true;
    ProcessPresetSwitch(ParseCommandLine({"/preset", name}), given, loaded);
    EXPECT_TRUE(given);
    EXPECT_FALSE(loaded);
    // A refused name leaves the current planner setup untouched; the warning is the sole effect.
    EXPECT_EQ(Holder.Changes, 0);
    // ASSERT, because the lines below index the first dialog. The list is cleared for each name,
    // so one entry means one warning for this name.
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Text, "Failed to load preset: " + name);
    EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(Dialogs.Shown[0].Buttons, mbOK);
  }
}

// With no parameters, a switch in the wrong case, another switch or a bare name, the preset counts
// as not given. That differs from an unknown name after /preset, where it is given but not loaded.
TEST_F(PresetSwitchTest, OtherCommandLinesLeaveThePresetAlone) {
  WritePresetText("Night", "[General]\r\nLogic=2\r\n");
  for (const std::vector<std::string>& params :
       {std::vector<std::string>{}, {"/PRESET", "Night"}, {"/action", "Night"}, {"Night"}}) {
    bool given = false, loaded = false;
    ProcessPresetSwitch(ParseCommandLine(params), given, loaded);
    EXPECT_FALSE(given);
    EXPECT_FALSE(loaded);
  }
  EXPECT_EQ(Holder.Changes, 0);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

// A program folder with an older version's files and a storage folder elsewhere.
class MigrationTest : public testing::Test {
protected:
  // Passes VirtualStore on as it stands at the call, so a test that uses it sets it first. It is
  // empty by default.
  TMigrationFolders Folders() const { return {Program.Path(), Storage.Path(), VirtualStore, "Zentrio.ini"}; }
  std::vector<std::string> LogLines() const {
    std::string text = ReadFileToString(Storage / "Migration.log");
    std::vector<std::string> lines;
    // Cuts the text at each CR LF and steps over both characters. For "ab\r\ncd\r\n" start goes 0,
    // 4, 8 and the loop ends with two lines.
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
      // Without this break, npos + 2 would wrap round to 1 and the loop would start again near the
      // beginning.
      if (end == std::string::npos) break;
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  // The log after its first line, which must be the one that opens it.
  std::vector<std::string> LoggedSteps() const {
    std::vector<std::string> lines = LogLines();
    EXPECT_FALSE(lines.empty());
    // A plain return, since ASSERT cannot be used in a function that returns a value and the next
    // line reads the first element.
    if (lines.empty()) return lines;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the time after it open.
    EXPECT_EQ(lines[0].rfind("Migration initiated at ", 0), 0u) << lines[0];
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
  std::string Presets(const TTempFolder& folder) const { return folder / "Presets"; }
  // Creates the parent folder first. The path needs a separator: without one the whole name would
  // be taken for the folder.
  void Write(const std::string& path, const std::string& text) const {
    ForceDirectories(path.substr(0, path.find_last_of("\\/")));
    WriteFileAtomically(path, text);
  }

  TTempFolder Program, Storage;
  std::string VirtualStore;
};

// The settings are first copied under their old name, then the presets with their subfolders, and
// last the copy in the storage folder is renamed. The order of the log lines fixes that sequence.
TEST_F(MigrationTest, OldSettingsAndPresetsBesideTheProgramMoveToTheStorageFolder) {
  std::string d = Delim(Program);
  Write(Program / "Zentrio.ini", "[General]\r\nAlwaysOnTop=1\r\n");
  Write(Presets(Program) + d + "Night.spr", "night");
  Write(Presets(Program) + d + "Old" + d + "Deep.spr", "deep");
  EXPECT_TRUE(MigrateSettings(Folders()));
  // The / that joins a folder and a name binds tighter than +, so each path is complete before the
  // label is put in front of it.
  EXPECT_EQ(LoggedSteps(), (std::vector<std::string>{
                               "Source directory: " + Program.Path(),
                               "Target directory: " + Storage.Path(),
                               "Copy from: " + Program / "Zentrio.ini",
                               "Copy to: " + Storage / "Zentrio.ini",
                               "Copy result: OK",
                               "Copy from: " + Presets(Program),
                               "Copy to: " + Presets(Storage),
                               "Copy result: OK",
                               "Rename from: " + Storage / "Zentrio.ini",
                               "Rename to: " + Storage / "Settings.ini",
                               "Rename result: OK",
                           }));
  EXPECT_EQ(ReadFileToString(Storage / "Settings.ini"), "[General]\r\nAlwaysOnTop=1\r\n");
  EXPECT_FALSE(FileExists(Storage / "Zentrio.ini"));
  EXPECT_EQ(ReadFileToString(Presets(Storage) + d + "Night.spr"), "night");
  EXPECT_EQ(ReadFileToString(Presets(Storage) + d + "Old" + d + "Deep.spr"), "deep");
  // The source stays as it was.
  EXPECT_TRUE(FileExists(Program / "Zentrio.ini"));
  EXPECT_EQ(ReadFileToString(Presets(Program) + d + "Night.spr"), "night");
}

TEST_F(MigrationTest, NothingToMigrateLogsOnlyTheFirstLineAndReplacesAnOlderLog) {
  // This log of 502 bytes is longer than the new one, so a log written over it without being cut
  // would leave a remainder that LogLines notices.
  Write(Storage / "Migration.log", std::string(500, 'x') + "\r\n");
  EXPECT_FALSE(MigrateSettings(Folders()));
  EXPECT_TRUE(LoggedSteps().empty());
  EXPECT_EQ(LogLines().size(), 1u);
  EXPECT_FALSE(FileExists(Storage / "Settings.ini"));
}

// The return value says that there was something to migrate, not that each step worked: it is true
// here with three failed steps.
TEST_F(MigrationTest, FilesInTheStorageFolderAreNeverOverwritten) {
  std::string d = Delim(Program);
  Write(Program / "Zentrio.ini", "old settings");
  Write(Presets(Program) + d + "Night.spr", "old night");
  Write(Presets(Program) + d + "Day.spr", "old day");
  Write(Storage / "Zentrio.ini", "kept settings");
  Write(Presets(Storage) + d + "Night.spr", "kept night");
  Write(Storage / "Settings.ini", "current");
  EXPECT_TRUE(MigrateSettings(Folders()));
  std::vector<std::string> steps = LoggedSteps();
  // Three lines each for the settings copy, the presets copy and the rename follow the two
  // directory lines, which puts the results at 4, 7 and 10. The presets copy counts as failed
  // because of one file, although the other one arrives.
  ASSERT_EQ(steps.size(), 11u);
  EXPECT_EQ(steps[4], "Copy result:  FAILED");
  EXPECT_EQ(steps[7], "Copy result:  FAILED");
  EXPECT_EQ(steps[10], "Rename result:  FAILED");
  EXPECT_EQ(ReadFileToString(Storage / "Zentrio.ini"), "kept settings");
  EXPECT_EQ(ReadFileToString(Storage / "Settings.ini"), "current");
  EXPECT_EQ(ReadFileToString(Presets(Storage) + d + "Night.spr"), "kept night");
  // The rest of the folder still comes across.
  EXPECT_EQ(ReadFileToString(Presets(Storage) + d + "Day.spr"), "old day");
  EXPECT_EQ(ReadFileToString(Program / "Zentrio.ini"), "old settings");
}

// When source and target are the same folder there is nothing to copy, so the log holds neither
// directory nor copy lines, just the three of the rename.
TEST_F(MigrationTest, InTheProgramFolderTheOldFileIsOnlyRenamed) {
  Write(Storage / "Zentrio.ini", "settings");
  TMigrationFolders folders = Folders();
  folders.ProgramFolder = Storage.Path();
  EXPECT_TRUE(MigrateSettings(folders));
  EXPECT_EQ(LoggedSteps(), (std::vector<std::string>{"Rename from: " + Storage / "Zentrio.ini",
                                                     "Rename to: " + Storage / "Settings.ini", "Rename result: OK"}));
  EXPECT_EQ(ReadFileToString(Storage / "Settings.ini"), "settings");
}

// The program folder is the storage folder here and holds no old file, so the redirected folder
// becomes the source and is copied as usual.
TEST_F(MigrationTest, ARedirectedCopyIsTakenWhenTheProgramFolderHasNone) {
  TTempFolder redirected;
  VirtualStore = redirected.Path();
  Write(redirected / "Zentrio.ini", "redirected");
  TMigrationFolders folders = Folders();
  folders.ProgramFolder = Storage.Path();
  EXPECT_TRUE(MigrateSettings(folders));
  std::vector<std::string> steps = LoggedSteps();
  // The missing Presets folder logs one line in place of three, so the count is 9 instead of 11
  // and the rename result moves to index 8.
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(steps[0], "Source directory: " + redirected.Path());
  EXPECT_EQ(steps[5], "Directory not found: " + redirected / "Presets");
  EXPECT_EQ(steps[8], "Rename result: OK");
  EXPECT_EQ(ReadFileToString(Storage / "Settings.ini"), "redirected");
}

// A temporary file is a known file name, a process number and ".tmp", in the folder where that
// file belongs. It goes only when the callback says that the process no longer runs.
TEST(StaleTemporaryFiles, OnlyTheFilesOfInterruptedSavesWhoseProcessEndedGo) {
  TTempFolder storage;
  std::string presets = storage / "Presets" + Delim(storage);
  ForceDirectories(presets);
  const std::vector<std::string> gone = {"Settings.ini.100.tmp", "Migration.log.100.tmp",
                                         "Presets" + Delim(storage) + "Night.spr.100.tmp",
                                         "Presets" + Delim(storage) + "[default].spr.7.TMP"};
  // Missing, mixed or empty numbers do not count as process numbers, and 99999999999 is beyond the
  // 4294967295 that 32 bits hold. A known name in the wrong folder stays as well.
  const std::vector<std::string> kept = {"Settings.ini.200.tmp",  // its process runs
                                         "Settings.ini",
                                         "Settings.ini.tmp",
                                         "Settings.ini.1x.tmp",
                                         "Settings.ini..tmp",
                                         "Settings.ini.99999999999.tmp",
                                         "Other.txt.100.tmp",
                                         "Night.spr.100.tmp",  // presets belong in Presets
                                         "Presets" + Delim(storage) + "Night.spr.200.tmp",
                                         "Presets" + Delim(storage) + "Settings.ini.100.tmp",
                                         "Presets" + Delim(storage) + "Night.spr"};
  for (const std::string& name : gone) WriteFileAtomically(storage / name, "x");
  for (const std::string& name : kept) WriteFileAtomically(storage / name, "x");
  std::vector<uint32_t> asked;
  // The callback answers true for a process that still runs, here just 200. The numbers asked for
  // are collected to show that it was consulted.
  RemoveStaleTemporaryFiles(storage.Path(), presets, [&](uint32_t id) {
    asked.push_back(id);
    return id == 200;
  });
  for (const std::string& name : gone) EXPECT_FALSE(FileExists(storage / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(FileExists(storage / name)) << name;
  EXPECT_FALSE(asked.empty());
}

}  // namespace
