/*
 * Checks how a configuration becomes a preset file and comes back, and which names and files are
 * accepted as presets. Saving takes the logic and rows from Holder and writes them to the presets
 * folder; loading parses the whole file before it touches Holder, so a failure changes nothing.
 * CurrentPresetName follows a successful load or save, but not one of the default preset. Tests
 * with several steps reset Holder and that name in between, as both carry over.
 */
#include "core/uPresets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PresetFixture.h"

namespace {

using TRows = std::vector<TFakeHolder::TRow>;

// Both strings are in the normal form that items write, with every key present, so loaded rows can
// be compared with them directly.
const char kEvent[] = "SCHEDULE=1000:1;STOPSELF=False;FAILSTART=;";
const char kAction[] = "NAME=a;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;";

TEST_F(PresetTest, APresetReadsBackToTheSameRows) {
  // The name holds a percent sign, a semicolon, an equals sign, a two-byte UTF-8 letter, a line
  // break and a zero byte, the characters most likely to break the settings or the INI line.
  std::string awkward = std::string("NAME=50%25%3B done %3D half ") + "\xC3\xBC" + "%0D%0A%00;";
  Holder.Logic = zel1BY1;
  Holder.EventRows = {{"FakeEvent", "SCHEDULE=5:1,7:0;STOPSELF=True;FAILSTART=;"}, {"Battery", kEvent}};
  Holder.ActionRows = {{"FakeAction", kAction}, {"FakeRunPreset", "PRESET=Next;"}, {"FakeAction", awkward}};
  TFakeHolder saved = Holder;
  SavePreset("Night", false);
  EXPECT_EQ(CurrentPresetName, "Night");
  // The last character of the storage path is the platform's separator, which keeps this check
  // portable.
  EXPECT_TRUE(FileExists(Storage / ("Presets" + std::string(1, Storage.Path().back()) + "Night.spr")));
  // Holder and the name are wiped so that what is read below can only come from the file.
  Holder = TFakeHolder();
  CurrentPresetName.clear();
  ASSERT_TRUE(LoadPreset("Night"));
  EXPECT_EQ(CurrentPresetName, "Night");
  EXPECT_EQ(Holder.Logic, zel1BY1);
  EXPECT_EQ(Holder.EventRows, saved.EventRows);
  TRows expected = saved.ActionRows;
  // Loading passes each row through an action object, which writes every key. A row such as the
  // awkward one, given with NAME alone, must be expanded the same way before the comparison.
  for (TFakeHolder::TRow& row : expected) {
    auto action = CreateActionByID(row.ID);
    action->SetSettingsString(row.Settings);
    row.Settings = action->GetSettingsString();  // in the type's normal form
  }
  EXPECT_EQ(Holder.ActionRows, expected);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(PresetTest, TheFileHoldsGeneralThenEveryEventThenEveryAction) {
  Holder.Logic = zelAND;
  Holder.EventRows = {{"FakeEvent", kEvent}};
  Holder.ActionRows = {{"FakeAction", kAction}, {"FakeAction", kAction}};
  SavePreset("Plain", false);
  // Logic=1 stands for zelAND. Numbering starts at 1 for events and again for actions, and a blank
  // line separates the sections but does not follow the last.
  EXPECT_EQ(PresetText("Plain"), std::string("[General]\r\nLogic=1\r\n\r\n[Event1]\r\nID=FakeEvent\r\nConfig=") +
                                     kEvent + "\r\n\r\n[Action1]\r\nID=FakeAction\r\nConfig=" + kAction +
                                     "\r\n\r\n[Action2]\r\nID=FakeAction\r\nConfig=" + kAction + "\r\n");
  // A finished save leaves no temporary file behind.
  EXPECT_TRUE(FindFileNames(GetPresetsFolder(), "*.tmp").empty());
}

TEST_F(PresetTest, AHandWrittenPresetLoadsWhatIsValidAndIsSavedInNormalForm) {
  // Section names and keys match in any case, a byte order mark and comments are skipped, and a
  // bare line feed ends a line. Whatever follows Event or Action need not be a number, so EventX
  // and Events both count. Junk and the unregistered type Shutdown are dropped.
  WritePresetText("Hand",
                  "\xEF\xBB\xBF; written by hand\r\n"
                  "[action2]\r\nid=FakeAction\r\nconfig=NAME=second;\r\n"
                  "[Junk]\r\nID=FakeAction\r\nConfig=NAME=junk;\r\n"
                  "[EventX]\r\nID=BatteryLow\r\nConfig=SCHEDULE=1:1;\r\n"
                  "[Action1]\r\nID=Shutdown\r\nConfig=FORCE=True;\r\n"
                  "[Events]\nID=fakeevent\nConfig=SCHEDULE=2:1;\n"
                  "[Action1]\r\nID=FakeAction\r\n"
                  "[general]\r\nlogic=2\r\n");
  ASSERT_TRUE(LoadPreset("Hand"));
  EXPECT_EQ(Holder.Logic, zelOR);
  EXPECT_EQ(Holder.EventRows, (TRows{{"Battery", "SCHEDULE=1:1;STOPSELF=False;FAILSTART=;"},
                                     {"FakeEvent", "SCHEDULE=2:1;STOPSELF=False;FAILSTART=;"}}));
  // Rows keep the order of the file, not of the section numbers, so action2 comes first. The
  // second Action1 section is an item of its own and, lacking a Config, gets the defaults.
  EXPECT_EQ(Holder.ActionRows, (TRows{{"FakeAction", "NAME=second;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;"},
                                      {"FakeAction", "NAME=;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;"}}));
  // Saving numbers the sections afresh: EventX becomes Event1 and action2 becomes Action1.
  SavePreset("Hand", false);
  EXPECT_EQ(PresetText("Hand"),
            "[General]\r\nLogic=2\r\n\r\n"
            "[Event1]\r\nID=Battery\r\nConfig=SCHEDULE=1:1;STOPSELF=False;FAILSTART=;\r\n\r\n"
            "[Event2]\r\nID=FakeEvent\r\nConfig=SCHEDULE=2:1;STOPSELF=False;FAILSTART=;\r\n\r\n"
            "[Action1]\r\nID=FakeAction\r\nConfig=NAME=second;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;\r\n\r\n"
            "[Action2]\r\nID=FakeAction\r\nConfig=NAME=;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;\r\n");
}

TEST_F(PresetTest, TheLogicIsTheLowestByteOfTheNumber) {
  // 258 is 0x102, whose lowest byte is 2, hence zelOR. A missing logic or one that is not a number
  // reads as zelALL.
  const std::pair<const char*, TZeLogic> cases[] = {{"", zelALL},
                                                    {"[General]\r\nLogic=abc\r\n", zelALL},
                                                    {"[General]\r\nLogic=258\r\n", zelOR},
                                                    {"[General]\r\nLogic=3\r\n", zel1BY1}};
  for (const auto& [text, logic] : cases) {
    TMemIniFile ini;
    ini.LoadFromText(text);
    // No case expects zelAND, so a value that ReadPreset failed to set would show.
    TZeLogic read = zelAND;
    TZeEvents events;
    TZeActions actions;
    ReadPreset(ini, read, events, actions);
    EXPECT_EQ(read, logic) << text;
  }
}

TEST_F(PresetTest, AMalformedPresetFailsWithoutChangingTheConfigurationOrTheFile) {
  // The second text has a valid event ahead of the bad action. If rows were handed over as they
  // are parsed, Holder.Changes would no longer be 0.
  const std::pair<const char*, const char*> cases[] = {
      {"[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=%4\r\n", "Incorrectly escaped string: %4"},
      {"[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=1:1;\r\n[Action1]\r\nID=FakeAction\r\nConfig=NAME=%zz;\r\n",
       "Invalid Hex: zz"},
      {"[General]\r\nLogic=7\r\n", "Unknown logic selected: 7"},
  };
  CurrentPresetName = "Before";
  for (const auto& [text, message] : cases) {
    WritePresetText("Broken", text);
    try {
      LoadPreset("Broken");
      // Reached only if nothing was thrown; without it a load that succeeds would go unnoticed
      // here.
      ADD_FAILURE() << text;
    } catch (const Exception& e) { EXPECT_STREQ(e.what(), message); }
    EXPECT_EQ(Holder.Changes, 0) << text;
    EXPECT_EQ(CurrentPresetName, "Before");
    EXPECT_EQ(PresetText("Broken"), text);
  }
}

TEST_F(PresetTest, AMissingPresetLoadsNothing) {
  // A missing file is reported by the result, not by an exception, for a name as well as for a
  // path.
  EXPECT_FALSE(LoadPreset("Nowhere"));
  EXPECT_FALSE(LoadPreset(Storage.Path() + "Folder\\Nowhere.spr"));
  EXPECT_EQ(Holder.Changes, 0);
  EXPECT_EQ(CurrentPresetName, "");
}

TEST_F(PresetTest, NamesAndPaths) {
  struct Case {
    const char* given;
    std::string fileName;
    const char* name;
  };
  // A bare name gets the presets folder and the extension. Anything with a path is used as it
  // stands, so ..\Night gains no extension. The name loses only its final .spr, which leaves
  // night.v2 whole.
  const Case cases[] = {
      {"Night", GetPresetsFolder() + "Night.spr", "Night"},
      {"C:\\Backup\\Night.spr", "C:\\Backup\\Night.spr", "Night"},
      {"C:\\Backup\\night.v2.spr", "C:\\Backup\\night.v2.spr", "night.v2"},
      {"\\\\server\\share\\[default].spr", "\\\\server\\share\\[default].spr", "[default]"},
      {"..\\Night", "..\\Night", "Night"},
  };
  for (const Case& c : cases) {
    std::string fileName, name;
    ResolvePresetName(c.given, fileName, name);
    EXPECT_EQ(fileName, c.fileName) << c.given;
    EXPECT_EQ(name, c.name) << c.given;
  }
  EXPECT_EQ(GetPresetsFolder(), Storage.Path() + "Presets" + Storage.Path().back());
  EXPECT_TRUE(IsDefaultPresetName("[DEFAULT]"));
  EXPECT_FALSE(IsDefaultPresetName("default"));
}

TEST_F(PresetTest, SaveRefusesNamesThatCannotBeLoadedAgain) {
  // Device names are refused in any case and also with an extension, as in con.txt. COM10 and
  // Console below merely begin like one and are valid.
  const char* refused[] = {"",    "a\\b", "a/b",   "C:b", "a*b",     "a?b", "say \"hi\"", "a<b",
                           "a>b", "a|b",  "tab\t", "CON", "con.txt", "Aux", "LPT1",       "com9"};
  Holder.ActionRows = {{"FakeAction", kAction}};
  for (const char* name : refused) {
    EXPECT_FALSE(IsValidPresetName(name)) << name;
    EXPECT_THROW(SavePreset(name, false), Exception) << name;
  }
  // The refusal comes before anything is written, so the folder stays empty.
  EXPECT_TRUE(FindFileNames(GetPresetsFolder(), "*").empty());
  EXPECT_EQ(CurrentPresetName, "");
  // One literal is split because a hex escape takes in all hex digits that follow it, and the b
  // and e of the next letters are such digits.
  for (const char* name : {"Night", "[default]", "Morning.v2", "50% done",
                           "\xC3\x9C"
                           "ber",
                           "COM10", "Console"})
    EXPECT_TRUE(IsValidPresetName(name)) << name;
  try {
    SavePreset("a/b", false);
  } catch (const Exception& e) { EXPECT_EQ(std::string(e.what()), PresetNameProblem("a/b")); }
  EXPECT_EQ(PresetNameProblem("Night"), "");
  EXPECT_EQ(PresetNameProblem("my/pre\\set.."),
            "\"my/pre\\set..\" cannot be used as a preset name.\r\n\r\nA preset name must not be empty, must not "
            "hold any of the characters < > : \" / \\ | ? * or a control character, and must not be a device name "
            "such as CON, PRN, AUX, NUL, COM1 or LPT1.");
}

TEST_F(PresetTest, OverwritingAsksFirstExceptForTheDefaultPreset) {
  Holder.ActionRows = {{"FakeAction", kAction}};
  SavePreset("Night", true);
  EXPECT_TRUE(Dialogs.Shown.empty());
  const std::string before = PresetText("Night");
  // With the rows emptied, an overwritten file would differ from the text kept in before.
  Holder.ActionRows.clear();
  CurrentPresetName.clear();
  // One answer for each of the next two saves; No and Cancel both keep the file and the current
  // name.
  Dialogs.Answers = {mrNo, mrCancel};
  SavePreset("Night", true);
  SavePreset("Night", true);
  EXPECT_EQ(PresetText("Night"), before);
  EXPECT_EQ(CurrentPresetName, "");
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "File already exists!\r\nOverwrite it?");
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbYes | mbNo | mbCancel);
  Dialogs.Answers = {mrYes};
  SavePreset("Night", true);
  EXPECT_NE(PresetText("Night"), before);
  EXPECT_EQ(CurrentPresetName, "Night");

  // The second save overwrites without a question, so the count of dialogs stays at 3, and Night
  // remains the current name.
  SavePreset("[Default]", true);
  SavePreset("[Default]", true);
  EXPECT_EQ(Dialogs.Shown.size(), 3u);
  EXPECT_EQ(CurrentPresetName, "Night");
}

TEST_F(PresetTest, AFailedSaveLeavesTheOldPreset) {
  Holder.ActionRows = {{"FakeAction", kAction}};
  SavePreset("Night", false);
  const std::string before = PresetText("Night");
  CurrentPresetName.clear();
  // Holder now fails while the save collects the actions, which must happen before the old file is
  // replaced.
  Holder.FailGetActions = "Out of rows";
  EXPECT_THROW(SavePreset("Night", false), Exception);
  EXPECT_EQ(PresetText("Night"), before);
  EXPECT_EQ(CurrentPresetName, "");
}

TEST_F(PresetTest, TheListingIsSortedWithoutTheDefaultPresetAndOtherFiles) {
  for (const char* name : {"beta", "Alpha", "[DEFAULT]", "gamma.v2"}) WritePresetText(name, "");
  WriteFileAtomically(GetPresetsFolder() + "notes.txt", "");
  // A directory with the preset extension is listed like a preset, while notes.txt is left out.
  ForceDirectories(GetPresetsFolder() + "Folder.spr");
  std::vector<std::string> names = {"left over"};
  // The old content of the list is replaced. Sorting ignores case: beta comes before Folder, which
  // plain byte order would reverse.
  FillPresetNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "Folder", "gamma.v2"}));
  EXPECT_EQ(GetPresetCount(), 4);
  names = {"kept"};
  // FindPresetNames appends instead of replacing: the kept entry plus four presets makes 5, again
  // without the default one.
  FindPresetNames(GetPresetsFolder(), names);
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(names.front(), "kept");
}

TEST_F(PresetTest, OnlyListedNamesAreAcceptedFromOutside) {
  WritePresetText("Night", "");
  WritePresetText("[default]", "");
  EXPECT_TRUE(IsListedPresetName("Night"));
  // The match is exact, including case. The default preset exists on disk but is not listed, and
  // an extension or a path is never accepted.
  for (const char* name : {"night", "[default]", "Night.spr", "..\\Presets\\Night", "C:\\Presets\\Night.spr", ""})
    EXPECT_FALSE(IsListedPresetName(name)) << name;
}

TEST_F(PresetTest, ImportCopiesWithTheTimeStampAndNeverOverwrites) {
  namespace fs = std::filesystem;
  const std::string source = Storage / "Morning.spr";
  WriteFileAtomically(source, "[General]\r\nLogic=2\r\n");
  // The source is dated back 48 hours so that a copied time stamp can be told from the time of the
  // copy.
  fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(48));
  EXPECT_TRUE(ImportPreset(source));
  EXPECT_EQ(PresetText("Morning"), "[General]\r\nLogic=2\r\n");
  EXPECT_EQ(fs::last_write_time(GetPresetFileName("Morning")), fs::last_write_time(source));
  WriteFileAtomically(source, "[General]\r\nLogic=3\r\n");
  // Morning exists by now, so the import returns false and leaves both files as they were.
  EXPECT_FALSE(ImportPreset(source));
  EXPECT_EQ(PresetText("Morning"), "[General]\r\nLogic=2\r\n");
  EXPECT_EQ(ReadFileToString(source), "[General]\r\nLogic=3\r\n");
  EXPECT_FALSE(ImportPreset(Storage / "Missing.spr"));
}

// What the preset writer always puts in: the logic, or an item section with a type ID. Every file
// it writes (also of an empty configuration, or with only unknown types) is a preset; hand-written
// files without "General" are too.
TEST_F(PresetTest, OnlyAFileThatIsAPresetIsLoadedOrImported) {
  std::string random;
  // The formula gives the same bytes on each run. As 7919 is odd, every 256 consecutive steps
  // produce each byte value once, including zero and line breaks.
  for (int i = 0; i < 4096; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  // Several of these are near misses: General without Logic, Logic and ID outside any section, an
  // event without an ID, and an ID in an unrelated section.
  const std::string notPresets[] = {random,
                                    "",
                                    "\xEF\xBB\xBF",
                                    "[General]\r\n",
                                    "[General]\r\nLanguageCode=de\r\nAlwaysOnTop=0\r\n",
                                    "[.ShellClassInfo]\r\nIconResource=x.dll,3\r\n",
                                    "Logic=1\r\nID=FakeEvent\r\n",
                                    "[Event1]\r\nConfig=SCHEDULE=1:1;\r\n",
                                    "[Options]\r\nID=FakeAction\r\n"};
  TTempFolder outside;
  Holder.ActionRows = {{"FakeAction", kAction}};
  CurrentPresetName = "Before";
  for (const std::string& text : notPresets) {
    const std::string file = outside / "Other.spr";
    WriteFileAtomically(file, text);
    try {
      ImportPreset(file);
      ADD_FAILURE() << "imported: " << text.substr(0, 40);
    } catch (const Exception& e) { EXPECT_EQ(std::string(e.what()), "\"" + file + "\" is not a preset file."); }
    EXPECT_FALSE(FileExists(GetPresetFileName("Other")));
    WritePresetText("Listed", text);
    EXPECT_THROW(LoadPreset("Listed"), Exception) << text.substr(0, 40);
    EXPECT_EQ(Holder.Changes, 0);
    EXPECT_EQ(Holder.ActionRows, (TRows{{"FakeAction", kAction}}));
    EXPECT_EQ(CurrentPresetName, "Before");
  }

  // Being a preset does not depend on usable content: a logic that is not a number or an unknown
  // type still passes.
  const std::string presets[] = {"[General]\r\nLogic=0\r\n", "\xEF\xBB\xBF[general]\nlogic=abc\n",
                                 "[Event1]\r\nID=NoSuchType\r\nConfig=X=1;\r\n",
                                 "; notes\r\n[action7]\r\nid=FakeAction\r\n"};
  for (const std::string& text : presets) {
    WritePresetText("Listed", text);
    EXPECT_TRUE(LoadPreset("Listed")) << text;
    const std::string file = outside / "Imported.spr";
    WriteFileAtomically(file, text);
    EXPECT_TRUE(ImportPreset(file)) << text;
    // Import never overwrites, so the copy has to go before the next text is imported under the
    // same name.
    DeleteFile(GetPresetFileName("Imported"));
  }
  for (const TRows& rows : {TRows{}, TRows{{"FakeAction", kAction}}}) {
    Holder.ActionRows = rows;
    SavePreset("Written", false);
    EXPECT_TRUE(LoadPreset("Written"));
  }
}

TEST_F(PresetTest, TheDefaultPresetFollowsTheSettingAndNeverStopsTheProgram) {
  Holder.Logic = zelOR;
  Holder.ActionRows = {{"FakeAction", kAction}};
  SaveDefaultPreset(false);
  EXPECT_FALSE(FileExists(GetPresetFileName("[default]")));
  SaveDefaultPreset(true);
  EXPECT_TRUE(FileExists(GetPresetFileName("[default]")));
  EXPECT_EQ(CurrentPresetName, "");

  Holder = TFakeHolder();
  // A named preset is already current, so the default one must not be loaded over it. Once the
  // name is cleared, the setting alone decides.
  CurrentPresetName = "Night";
  LoadDefaultPreset(true);
  EXPECT_EQ(Holder.Changes, 0);
  CurrentPresetName.clear();
  LoadDefaultPreset(false);
  EXPECT_EQ(Holder.Changes, 0);
  LoadDefaultPreset(true);
  EXPECT_EQ(Holder.Logic, zelOR);
  EXPECT_EQ(Holder.ActionRows.size(), 1u);
  EXPECT_EQ(CurrentPresetName, "");

  // The escape is cut off after the percent sign, which makes the file malformed. The error is
  // swallowed and Holder stays untouched.
  WritePresetText("[default]", "[Event1]\r\nID=FakeEvent\r\nConfig=K=%\r\n");
  Holder = TFakeHolder();
  EXPECT_NO_THROW(LoadDefaultPreset(true));
  EXPECT_EQ(Holder.Changes, 0);
  // A failing save of the default preset is swallowed as well, where SavePreset would throw.
  Holder.FailGetActions = "Out of rows";
  EXPECT_NO_THROW(SaveDefaultPreset(true));
}

}  // namespace
