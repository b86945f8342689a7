// The run-program, open-file and run-preset frames beyond their fields: the choosers behind their
// buttons, dropped files, the run-preset frame's enabling rule and its list of presets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/frames/ActionOpenFileForm.win32.h"
#include "app/frames/ActionRunPresetForm.win32.h"
#include "app/frames/ActionRunProgramForm.win32.h"
#include "core/uPresets.h"
#include "lib/Files.h"
#include "support/StorageFolder.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/FileDialogs.win32.h"

namespace {

// Answers every chooser with Answer (nullopt: cancelled) and notes what each was asked.
class TFakeFileDialogs {
public:
  struct TAsked {
    TFileDialogKind Kind;
    // A copy made before the hook writes its answer, so FileName here is what the frame proposed
    // and not what was chosen.
    TFileDialogOptions Options;
  };

  // The hook captures this, so the object must stay at its address while installed. FPrevious is
  // declared last, which means Answer and Asked are already constructed when its initialiser
  // installs the hook.
  TFakeFileDialogs()
      : FPrevious(SetFileDialogHook([this](TFileDialogKind kind, TFileDialogOptions& options) {
          Asked.push_back({kind, options});
          if (!Answer) return false;
          options.FileName = *Answer;
          return true;
        })) {}
  // Puts back the hook that was active before. The destructor's body runs before the members are
  // destroyed, so the hook can't reach a dead Answer or Asked.
  ~TFakeFileDialogs() { SetFileDialogHook(FPrevious); }

  // Empty at first, so a chooser counts as cancelled until a test sets a name.
  std::optional<std::string> Answer;
  std::vector<TAsked> Asked;

private:
  TFileDialogHook FPrevious;
};

// Gives each test an initialised application, recorded file choosers and a temporary folder. The
// tests create their frames themselves, without a host window, and call handlers such as OnClick
// and DropFiles directly.
class ActionProgramFramesTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }

  TFakeFileDialogs Dialogs;
  TTempFolder Folder;
};

TEST_F(ActionProgramFramesTest, TheProgramButtonQuotesTheChosenProgramAndKeepsTheWorkingDirectory) {
  TForm_ActionRunProgram frame;
  frame.Edit_Command.SetText("old.exe");
  frame.Edit_WorkingDirectory.SetText("C:\\Work");
  Dialogs.Answer.reset();
  frame.SB_SelectProgram.OnClick();
  EXPECT_EQ(frame.Edit_Command.Text(), "old.exe");
  Dialogs.Answer = "C:\\My Tools\\tool.exe";
  frame.SB_SelectProgram.OnClick();
  // The quotes keep a path with spaces together as one program name in the command line.
  EXPECT_EQ(frame.Edit_Command.Text(), "\"C:\\My Tools\\tool.exe\"");
  EXPECT_EQ(frame.Edit_WorkingDirectory.Text(), "C:\\Work");
  ASSERT_EQ(Dialogs.Asked.size(), 2u);
  EXPECT_EQ(Dialogs.Asked[1].Kind, TFileDialogKind::Open);
  // The chooser starts empty although the command box held old.exe; the open-file frame, tested
  // further down, passes its text on instead.
  EXPECT_EQ(Dialogs.Asked[1].Options.FileName, "");
  EXPECT_EQ(Dialogs.Asked[1].Options.Filter, "Executable files (*.exe; *.bat; *.com)|*.exe; *.bat; *.com");

  Dialogs.Answer = "D:\\Elsewhere";
  frame.SB_SelectWorkingDirectory.OnClick();
  EXPECT_EQ(frame.Edit_WorkingDirectory.Text(), "D:\\Elsewhere");
  EXPECT_EQ(Dialogs.Asked.back().Kind, TFileDialogKind::SelectDirectory);
  EXPECT_EQ(Dialogs.Asked.back().Options.FileName, "");
  EXPECT_EQ(frame.Edit_Command.Text(), "\"C:\\My Tools\\tool.exe\"");
}

TEST_F(ActionProgramFramesTest, ADroppedNameBecomesTheQuotedCommandAndFillsAnEmptyWorkingDirectory) {
  std::string folder = Folder.Path().substr(0, Folder.Path().size() - 1);  // without the delimiter
  const struct {
    std::vector<std::string> Dropped;
    std::string TypedDirectory, Command, Directory;
  } cases[] = {
      {{"C:\\Tools\\x.exe"}, "", "\"C:\\Tools\\x.exe\"", "C:\\Tools\\"},
      {{"C:\\Tools\\x.exe", "C:\\Other\\y.exe"}, "", "\"C:\\Tools\\x.exe\"", "C:\\Tools\\"},
      {{"C:\\Tools\\x.exe"}, "D:\\Typed", "\"C:\\Tools\\x.exe\"", "D:\\Typed"},
      {{folder}, "", "\"" + folder + "\"", folder},
      {{"x.exe"}, "", "\"x.exe\"", ""},
      {{}, "D:\\Typed", "before", "D:\\Typed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dropped.empty() ? "nothing" : c.Dropped.front());
    // A new frame for each row, so that no directory filled in by an earlier row can count as
    // typed.
    TForm_ActionRunProgram frame;
    frame.Edit_Command.SetText("before");
    frame.Edit_WorkingDirectory.SetText(c.TypedDirectory);
    frame.DropFiles(c.Dropped);
    EXPECT_EQ(frame.Edit_Command.Text(), c.Command);
    EXPECT_EQ(frame.Edit_WorkingDirectory.Text(), c.Directory);
  }
}

TEST_F(ActionProgramFramesTest, TheOpenFileFrameStartsTheChooserAtItsTextAndTakesAnyDroppedName) {
  TForm_ActionOpenFile frame;
  frame.Edit_File.SetText("C:\\Docs\\a.txt");
  Dialogs.Answer.reset();
  frame.SB_Select.OnClick();
  EXPECT_EQ(frame.Edit_File.Text(), "C:\\Docs\\a.txt");
  Dialogs.Answer = "C:\\Docs\\b c.mp3";
  frame.SB_Select.OnClick();
  EXPECT_EQ(frame.Edit_File.Text(), "C:\\Docs\\b c.mp3");
  ASSERT_EQ(Dialogs.Asked.size(), 2u);
  EXPECT_EQ(Dialogs.Asked[0].Kind, TFileDialogKind::Open);
  EXPECT_EQ(Dialogs.Asked[0].Options.FileName, "C:\\Docs\\a.txt");
  EXPECT_EQ(Dialogs.Asked[0].Options.Filter, "Any file (*.*)|*.*");

  frame.DropFiles({});
  EXPECT_EQ(frame.Edit_File.Text(), "C:\\Docs\\b c.mp3");
  // The folder is taken as it stands, with its closing delimiter and without quotes, and the
  // second name is ignored.
  frame.DropFiles({Folder.Path(), "C:\\second.txt"});
  EXPECT_EQ(frame.Edit_File.Text(), Folder.Path());
}

TEST_F(ActionProgramFramesTest, WaitingIsOfferedOnlyForANewInstanceAndKeepsItsStateWhileDisabled) {
  TForm_ActionRunPreset frame;
  auto item = TZeActionObject::Create<TZeActionRunPreset>();
  item->SetSettingsString("PRESETNAME=Night;RUNINNEWINSTANCE=False;WAITFORNEWINSTANCETOEXIT=True;");
  // The planner item is made from a base-class pointer that get() merely lends, so the action has
  // to outlive it.
  TPlannerItem planned = static_cast<TZeActionObject*>(item.get());
  frame.LoadFrom(planned);
  EXPECT_FALSE(frame.CheckBox_WaitForNewInstanceToExit.Enabled());
  EXPECT_TRUE(frame.CheckBox_WaitForNewInstanceToExit.Checked());
  auto saved = TZeActionObject::Create<TZeActionRunPreset>();
  TPlannerItem target = static_cast<TZeActionObject*>(saved.get());
  frame.SaveTo(target);
  // The disabled box still saves its tick: WAITFORNEWINSTANCETOEXIT stays True while
  // RUNINNEWINSTANCE is False.
  EXPECT_EQ(saved->GetSettingsString(), "PRESETNAME=Night;RUNINNEWINSTANCE=False;WAITFORNEWINSTANCETOEXIT=True;");
  EXPECT_TRUE(saved->Terminal());

  frame.CheckBox_RunInNewInstance.SetChecked(true);
  EXPECT_TRUE(frame.CheckBox_WaitForNewInstanceToExit.Enabled());
  // Saves into the same target again, so Terminal has to go from true to false and can't just show
  // a fresh object's default.
  frame.SaveTo(target);
  // Saved through SetConfig: the terminal flag follows the new form.
  EXPECT_FALSE(saved->Terminal());

  frame.CheckBox_RunInNewInstance.SetChecked(false);
  EXPECT_FALSE(frame.CheckBox_WaitForNewInstanceToExit.Enabled());
  frame.VisibilityChanged(true);  // hidden: nothing
  // Enables the box by hand against the rule, since the new-instance box is unticked; the next
  // call must then disable it again when the frame becomes visible.
  frame.CheckBox_WaitForNewInstanceToExit.SetEnabled(true);
  frame.VisibilityChanged(false);
  EXPECT_FALSE(frame.CheckBox_WaitForNewInstanceToExit.Enabled());
}

TEST_F(ActionProgramFramesTest, OpeningThePresetListShowsTheSavedPresetsOnceAndKeepsTheTypedText) {
  // Must come before the preset paths are asked for, so that the files written below land in the
  // temporary folder.
  UseStorageFolder(Folder.Path());
  ASSERT_TRUE(ForceDirectories(GetPresetsFolder()));
  // The names are written out of order and the list is expected sorted. [default] gets a file like
  // the others but must not be offered.
  for (const char* name : {"night", "Day", "[default]", "Alpha beta"}) WriteFileAtomically(GetPresetFileName(name), "");
  TForm_ActionRunPreset frame;
  frame.ComboBox_PresetName.SetText("typed");
  // Opening twice shows that the list is rebuilt: if the names were merely added, the second pass
  // would find six lines instead of three.
  for (int open = 0; open < 2; ++open) {
    frame.ComboBox_PresetName.OnDropDown();
    std::vector<std::string> lines;
    for (int i = 0; i < frame.ComboBox_PresetName.Count(); ++i) lines.push_back(frame.ComboBox_PresetName.ItemText(i));
    EXPECT_EQ(lines, (std::vector<std::string>{"Alpha beta", "Day", "night"}));
    EXPECT_EQ(frame.ComboBox_PresetName.Text(), "typed");
  }
}

}  // namespace
