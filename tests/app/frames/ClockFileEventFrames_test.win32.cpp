// What the frames of the clock, file-size and exit-code events do beyond their field tables: the
// date and its enabling rule, the "Now" buttons, the unit buttons' rule, the file choosers and
// dropped files.
#include <gtest/gtest.h>

#include <memory>

#include "app/frames/EventFileSizeForm.win32.h"
#include "app/frames/EventOnTimeForm.win32.h"
#include "app/frames/EventProgramOutputForm.win32.h"
#include "app/frames/EventWeeklyForm.win32.h"
#include "FrameControls.win32.h"
#include "lib/DateUtils.h"
#include "support/FakeLocalClock.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/FileDialogs.win32.h"

namespace {

// The date and the time of day are encoded apart and added up. Left-out time parts count as zero,
// so At(2027, 3, 28) is the midnight that starts that day.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

// SendMessageW returns only after the click has been handled, so a check on the very next line
// already sees what the frame's handlers did.
void Click(TWnd& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

// Answers every file dialog in its place, recording what it was asked.
class TDialogAnswers {
public:
  // Options is a copy taken before an answer is written into the dialog's options, so FileName
  // here is the name the frame proposed, not the one chosen.
  struct TAsked {
    TFileDialogKind Kind;
    TFileDialogOptions Options;
  };
  // Installing the hook yields the one it replaces, which the destructor puts back. The lambda
  // holds this, so the object has to stay where it is while the hook is set. Members are
  // initialised in the order they are declared: Answer and Asked exist before FPrevious installs
  // the hook that uses them.
  TDialogAnswers()
      : FPrevious(SetFileDialogHook([this](TFileDialogKind kind, TFileDialogOptions& options) {
          Asked.push_back({kind, options});
          // Returning false with the options untouched plays the cancelled dialog; the request has
          // been recorded by then, so cancelled dialogs count in Asked too.
          if (Answer.empty()) return false;
          options.FileName = Answer;
          return true;
        })) {}
  ~TDialogAnswers() { SetFileDialogHook(FPrevious); }

  std::string Answer;  // empty: the user cancels
  std::vector<TAsked> Asked;

private:
  TFileDialogHook FPrevious;
};

// Runs one frame against one event. A test writes a settings string into Item, calls Load, works
// the controls, calls Save and reads the string back from Item. TFrameClass has to be a frame that
// also names its event class as TItemClass.
template <typename TFrameClass>
class EventFrameTest : public testing::Test {
protected:
  void SetUp() override {
    // The clock stands still before the frame is built, because a new frame's date picker is
    // checked against the fake day without any Load.
    Clock.Freeze();
    Application().Initialize();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
    Frame = std::make_unique<TFrameClass>();
    Frame->SetHost(&Host);
    Host.Show();
  }
  void TearDown() override {
    // The frame goes while its host still exists; the host is a member and is destroyed only after
    // TearDown.
    Frame.reset();
    Host.Hide();
  }
  void Load() { Frame->LoadFrom(static_cast<TZeEventObject*>(Item.get())); }
  // Save writes into the same item that Load reads, so an expected string covers the fields the
  // user changed as well as those that must have survived.
  void Save() { Frame->SaveTo(static_cast<TZeEventObject*>(Item.get())); }

  // The tests repeat these numbers: 28 March 2027 as the picker's first date and 14:03:09 as the
  // result of a "Now" button.
  TFakeLocalClock Clock{At(2027, 3, 28, 14, 3, 9)};  // frozen: the real loop's ticks run on
  TForm Host;
  std::unique_ptr<TFrameClass> Frame;
  std::unique_ptr<typename TFrameClass::TItemClass> Item = TZeEventObject::Create<typename TFrameClass::TItemClass>();
};

// Adds the event class to the frame's type, so that the fixture can create the matching item from
// the frame class alone. The three structs below do the same for their frames.
struct TOnTimeFrame : TForm_EventOnTime {
  using TItemClass = TZeEventOnTime;
};
struct TWeeklyFrame : TForm_EventWeekly {
  using TItemClass = TZeEventWeekly;
};
struct TFileSizeFrame : TForm_EventFileSize {
  using TItemClass = TZeEventFileSize;
};
struct TProgramOutputFrame : TForm_EventProgramOutput {
  using TItemClass = TZeEventProgramOutput;
};

using OnTimeFrameTest = EventFrameTest<TOnTimeFrame>;

TEST_F(OnTimeFrameTest, TheDateStartsTodayAndIsEditableOnlyForASpecificDay) {
  TDate shown = Frame->DateTimePicker.Date();
  EXPECT_EQ(std::make_tuple(shown.Year, shown.Month, shown.Day), std::make_tuple(2027, 3, 28));
  EXPECT_FALSE(IsWindowEnabled(Frame->DateTimePicker.Handle()));

  // A stored date without UseDate shows in a disabled picker and is kept on save.
  Item->SetSettingsString("TIME=6:00:00;DATE=2028-02-29;USEDATE=False;");
  Load();
  shown = Frame->DateTimePicker.Date();
  EXPECT_EQ(std::make_tuple(shown.Year, shown.Month, shown.Day), std::make_tuple(2028, 2, 29));
  EXPECT_FALSE(IsWindowEnabled(Frame->DateTimePicker.Handle()));
  // The click ticks the box, since USEDATE was False, and the picker has to follow at once without
  // another Load.
  Click(Frame->CheckBox_Date);
  EXPECT_TRUE(IsWindowEnabled(Frame->DateTimePicker.Handle()));
  Frame->DateTimePicker.SetDate({2029, 1, 31});
  Save();
  // The date comes from the picker and USEDATE from the ticked box, while the time was not touched
  // and stays 6:00:00.
  EXPECT_EQ(Item->GetSettingsString(), "TIME=6:00:00;DATE=2029-01-31;USEDATE=True;");

  Item->SetSettingsString("TIME=6:00:00;DATE=2028-02-29;USEDATE=True;");
  Load();
  EXPECT_TRUE(IsWindowEnabled(Frame->DateTimePicker.Handle()));
  Click(Frame->CheckBox_Date);
  EXPECT_FALSE(IsWindowEnabled(Frame->DateTimePicker.Handle()));
}

TEST_F(OnTimeFrameTest, NowSetsTheTimeOnly) {
  Item->SetSettingsString("TIME=6:00:00;DATE=2028-02-29;USEDATE=True;");
  Load();
  Click(Frame->TimeOfDay.Button_Now);
  EXPECT_EQ(
      ReadControls(Frame->Handle(),
                   {{"SpinEdit_Hours", ""}, {"SpinEdit_Minutes", ""}, {"SpinEdit_Seconds", ""}, {"CheckBox_Date", ""}}),
      (TControlValues{
          {"SpinEdit_Hours", "14"}, {"SpinEdit_Minutes", "3"}, {"SpinEdit_Seconds", "9"}, {"CheckBox_Date", "1"}}));
  Save();
  EXPECT_EQ(Item->GetSettingsString(), "TIME=14:03:09;DATE=2028-02-29;USEDATE=True;");
}

using WeeklyFrameTest = EventFrameTest<TWeeklyFrame>;

TEST_F(WeeklyFrameTest, NowSetsTheTimeAndLeavesTheDays) {
  // The seven day flags run from Monday to Sunday, so this string selects Tuesday and Sunday.
  Item->SetSettingsString("TIME=6:00:00;WEEKDAYS=0,1,0,0,0,0,1;");
  Load();
  Click(Frame->TimeOfDay.Button_Now);
  Save();
  EXPECT_EQ(Item->GetSettingsString(), "TIME=14:03:09;WEEKDAYS=0,1,0,0,0,0,1;");
}

using FileSizeFrameTest = EventFrameTest<TFileSizeFrame>;

TEST_F(FileSizeFrameTest, TheUnitsAreEnabledOnlyForTheSizeConditions) {
  // IsWindowEnabled reports a window's own state, not that of its parents, so the panel and one of
  // its buttons are both asked. The units count as enabled only if both answers are yes.
  auto unitsEnabled = [this] {
    return IsWindowEnabled(Frame->Panel_Sizes.Handle()) && Frame->RB_SizeKB.EffectivelyEnabled();
  };
  EXPECT_TRUE(unitsEnabled());
  Click(Frame->RB_WhenCreated);
  EXPECT_FALSE(unitsEnabled());
  // The rule covers the units alone: the size box stays usable even for a condition that needs no
  // size.
  EXPECT_TRUE(IsWindowEnabled(Frame->SpinEdit_Size.Handle()));
  Click(Frame->RB_WhenBelow);
  EXPECT_TRUE(unitsEnabled());
  Click(Frame->RB_WhenNotFound);
  EXPECT_FALSE(unitsEnabled());
  Click(Frame->RB_WhenAbove);
  EXPECT_TRUE(unitsEnabled());
  // Loading applies the rule too.
  Item->SetSettingsString("WHEN=2;");
  // WHEN=2 selects "not found", which needs no unit. WHEN=0 further down shows as "above", which
  // does.
  Load();
  EXPECT_FALSE(unitsEnabled());
  Item->SetSettingsString("WHEN=0;");
  Load();
  EXPECT_TRUE(unitsEnabled());
}

TEST_F(FileSizeFrameTest, ChoosingAndDroppingPutTheNameIntoThePath) {
  TDialogAnswers dialogs;
  Frame->Edit_File.SetText("C:\\logs\\old.log");
  Click(Frame->SB_Select);  // cancelled
  ASSERT_EQ(dialogs.Asked.size(), 1u);
  EXPECT_EQ(dialogs.Asked[0].Kind, TFileDialogKind::Open);
  // The path already in the edit is offered as the dialog's starting name, and cancelling leaves
  // that path as it was.
  EXPECT_EQ(dialogs.Asked[0].Options.FileName, "C:\\logs\\old.log");
  EXPECT_EQ(dialogs.Asked[0].Options.Filter, "Any files (*.*)|*.*");
  EXPECT_EQ(Frame->Edit_File.Text(), "C:\\logs\\old.log");
  dialogs.Answer = "C:\\logs\\new log.txt";
  Click(Frame->SB_Select);
  EXPECT_EQ(Frame->Edit_File.Text(), "C:\\logs\\new log.txt");
  // Of several dropped names the first is taken, and a folder is accepted as it stands with its
  // trailing backslash. An empty drop changes nothing.
  Frame->DropFiles({"D:\\data\\", "E:\\ignored.txt"});
  EXPECT_EQ(Frame->Edit_File.Text(), "D:\\data\\");
  Frame->DropFiles({});
  EXPECT_EQ(Frame->Edit_File.Text(), "D:\\data\\");
}

using ProgramOutputFrameTest = EventFrameTest<TProgramOutputFrame>;

TEST_F(ProgramOutputFrameTest, AChosenProgramIsQuotedAndAChosenFolderTakenAsItIs) {
  TDialogAnswers dialogs;
  Frame->Edit_Command.SetText("old.exe");
  Frame->Edit_WorkingDirectory.SetText("C:\\keep");
  dialogs.Answer = "C:\\Program Files\\probe.exe";
  Click(Frame->SB_SelectProgram);
  ASSERT_EQ(dialogs.Asked.size(), 1u);
  EXPECT_EQ(dialogs.Asked[0].Kind, TFileDialogKind::Open);
  // Unlike the file-size frame, this one does not offer the present text: "old.exe" is in the
  // edit, yet the proposed name is empty.
  EXPECT_EQ(dialogs.Asked[0].Options.FileName, "");
  EXPECT_EQ(dialogs.Asked[0].Options.Filter, "Executable files (*.exe; *.bat; *.com)|*.exe; *.bat; *.com");
  // The command is a command line, where the space in "Program Files" would otherwise end the
  // program's name, hence the quotes. The working directory below is a plain path and gets none.
  EXPECT_EQ(Frame->Edit_Command.Text(), "\"C:\\Program Files\\probe.exe\"");
  EXPECT_EQ(Frame->Edit_WorkingDirectory.Text(), "C:\\keep");
  dialogs.Answer = "D:\\work";
  Click(Frame->SB_SelectWorkingDirectory);
  ASSERT_EQ(dialogs.Asked.size(), 2u);
  EXPECT_EQ(dialogs.Asked[1].Kind, TFileDialogKind::SelectDirectory);
  EXPECT_EQ(dialogs.Asked[1].Options.Title, "");
  EXPECT_EQ(Frame->Edit_WorkingDirectory.Text(), "D:\\work");
}

TEST_F(ProgramOutputFrameTest, ADroppedNameBecomesTheCommandAndFillsOnlyAnEmptyFolder) {
  TTempFolder folder;
  const std::string existing = folder.Path() + "sub";
  // The folder has to exist on disk: the third case expects a dropped folder to become the working
  // directory itself, not to be cut back to its parent.
  CreateDirectoryW(Widen(existing).c_str(), nullptr);
  const struct {
    const char* Folder;  // before the drop
    std::string Dropped;
    std::string Command, FolderAfter;
  } cases[] = {
      {"", "C:\\tools\\check.bat", "\"C:\\tools\\check.bat\"", "C:\\tools\\"},
      {"D:\\mine", "C:\\tools\\check.bat", "\"C:\\tools\\check.bat\"", "D:\\mine"},
      {"", existing, "\"" + existing + "\"", existing},
      {"", "check.bat", "\"check.bat\"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dropped);
    // One frame serves all cases, so both edits are set anew; "before" also shows that a drop
    // replaces an existing command.
    Frame->Edit_Command.SetText("before");
    Frame->Edit_WorkingDirectory.SetText(c.Folder);
    Frame->DropFiles({c.Dropped});
    EXPECT_EQ(Frame->Edit_Command.Text(), c.Command);
    EXPECT_EQ(Frame->Edit_WorkingDirectory.Text(), c.FolderAfter);
  }
}

}  // namespace
