// The run-program and open-file actions: their settings and descriptions.
#include "items/actions/uActionRunProgram.h"

#include <gtest/gtest.h>

#include "items/actions/uActionOpenFile.h"

namespace {

// The description is the command followed by " (wait)". With an empty command only that suffix is
// left, hence the leading space.
TEST(RunProgramAction, NewActionWaitsForAnEmptyCommand) {
  auto action = TZeActionObject::Create<TZeActionRunProgram>();
  EXPECT_EQ(action->ID(), "RunProgram");
  EXPECT_EQ(action->Name(), "Run Program");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "COMMAND=;WORKINGDIRECTORY=;WAIT=True;");
  EXPECT_EQ(action->GetDescription(), " (wait)");
}

// Saving writes all three keys in a fixed order, so "COMMAND=notepad.exe;" comes back with an
// empty WORKINGDIRECTORY and WAIT=False. That False differs from the True of a newly created
// action. Percent signs are encoded again on saving, and the description shows the whole command
// line with its quotes and arguments.
TEST(RunProgramAction, SettingsRoundTripAndMissingKeysReadEmpty) {
  const struct {
    const char *Settings, *Saved, *Description;
  } cases[] = {
      {"COMMAND=\"c:\\my tools\\x.exe\" -q;WORKINGDIRECTORY=%25TEMP%25;WAIT=True;",
       "COMMAND=\"c:\\my tools\\x.exe\" -q;WORKINGDIRECTORY=%25TEMP%25;WAIT=True;",
       "\"c:\\my tools\\x.exe\" -q (wait)"},
      {"COMMAND=notepad.exe;", "COMMAND=notepad.exe;WORKINGDIRECTORY=;WAIT=False;", "notepad.exe"},
      {"", "COMMAND=;WORKINGDIRECTORY=;WAIT=False;", ""},
  };
  for (const auto& c : cases) {
    auto action = TZeActionObject::Create<TZeActionRunProgram>();
    action->SetSettingsString(c.Settings);
    EXPECT_EQ(action->GetSettingsString(), c.Saved) << c.Settings;
    EXPECT_EQ(action->GetDescription(), c.Description) << c.Settings;
    EXPECT_EQ(action->Clone(true)->GetSettingsString(), c.Saved) << c.Settings;
  }
}

// The action shows only the file name in its description but keeps the full path in its settings.
TEST(OpenFileAction, NewActionOpensNothing) {
  auto action = TZeActionObject::Create<TZeActionOpenFile>();
  EXPECT_EQ(action->ID(), "OpenFile");
  EXPECT_EQ(action->Name(), "Open File");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "FILENAME=;");
  action->SetSettingsString("FILENAME=C:\\Docs\\a b.txt;");
  EXPECT_EQ(action->GetSettingsString(), "FILENAME=C:\\Docs\\a b.txt;");
  EXPECT_EQ(action->GetDescription(), "a b.txt");
  // Loading an empty string must clear the earlier file name; a missing key reads as empty and
  // does not leave the old value standing.
  action->SetSettingsString("");
  EXPECT_EQ(action->Config().FileName, "");
}

// A target counts as an address when it holds "://" after a scheme or starts with "mailto:", in
// upper or lower case, and is then shown whole. Anything else is cut after its last backslash,
// slash or colon. So "x\mailto:someone" is a path and its colon is the last delimiter, leaving
// "someone", while "mailto" without a colon is an ordinary file name.
TEST(OpenFileAction, AddressesShowWholeAndPathsByTheirFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Docs\\a.txt", "a.txt"},
      {"C:/Docs/b.txt", "b.txt"},
      {"C:a.txt", "a.txt"},
      {"C:\\Docs\\", ""},
      {"Song.mp3", "Song.mp3"},
      {"https://example.com/a/b?c=d", "https://example.com/a/b?c=d"},
      {"file://server/share/x.txt", "file://server/share/x.txt"},
      {"mailto:someone@example.com", "mailto:someone@example.com"},
      {"MAILTO:Someone@example.com", "MAILTO:Someone@example.com"},
      {"x\\mailto:someone", "someone"},  // not at the start
      {"mailto", "mailto"},
      {"", ""},
  };
  for (const auto& [target, text] : cases) EXPECT_EQ(OpenFileTargetText(target), text) << target;
}

}  // namespace
