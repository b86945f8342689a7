// The screenshot frame's choosers and dropped files, answered through the dialog hooks.
#include "app/frames/ActionScreenshotForm.win32.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/Files.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/FileDialogs.win32.h"

namespace {

// What the frame asked a chooser, and the answer it got.
struct TAsked {
  TFileDialogKind Kind;
  // Copied before the hook fills in its answer, so FileName and InitialDir are what the frame
  // proposed.
  TFileDialogOptions Options;
};

// Clicks the screenshot frame's real Browse button and drops names on it, with a hook answering
// each chooser from Answer and recording the request in Asked. The checked naming button decides
// which chooser appears: a save dialog for a specified file, a folder chooser for numbered or
// stamped ones. An empty Answer means cancelled.
class ScreenshotFrameTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
    Frame.SetHost(&Host);
    Host.Show();
    SetFileDialogHook([this](TFileDialogKind kind, TFileDialogOptions& options) {
      Asked.push_back({kind, options});
      if (Answer.empty()) return false;
      options.FileName = Answer;
      return true;
    });
  }
  // The hook captures the fixture, so it is removed before the fixture is destroyed, and the frame
  // is detached while its host still exists.
  void TearDown() override {
    SetFileDialogHook(nullptr);
    Frame.SetHost(nullptr);
    Host.Hide();
  }

  // Sets the path and naming first, since both shape the request, and clears Asked so that
  // Asked[0] belongs to this click. Exactly one chooser may open.
  void Browse(const std::string& path, TRadioButton& naming) {
    Frame.Edit_Path.SetText(path);
    naming.SetChecked(true);
    Asked.clear();
    SendMessageW(Frame.SB_Browse.Handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(Asked.size(), 1u);
  }

  TForm Host;
  TForm_ActionScreenshot Frame;
  std::vector<TAsked> Asked;
  std::string Answer;
};

TEST_F(ScreenshotFrameTest, BrowsingForAFileStartsWhereThePathPoints) {
  const std::string current = [] {
    std::u8string text = std::filesystem::current_path().u8string();
    // u8string() yields char8_t text, so its bytes are copied unchanged into a std::string to
    // compare with the frame's UTF-8 text.
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
  }();
  // A path ending in a delimiter is passed as the starting folder with no file name, a full file
  // path as the file name alone, and an empty path starts at the current directory.
  const struct {
    std::string Path;
    std::string FileName, InitialDir;
  } cases[] = {
      {"C:\\Shots\\", "", "C:\\Shots\\"},
      {"C:\\Shots\\a.jpg", "C:\\Shots\\a.jpg", ""},
      {"", "", current},
  };
  Answer = "C:\\Shots\\chosen.jpg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    Browse(c.Path, Frame.RadioButton_Specified);
    EXPECT_EQ(Asked[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Asked[0].Options.FileName, c.FileName);
    EXPECT_EQ(Asked[0].Options.InitialDir, c.InitialDir);
    EXPECT_EQ(Asked[0].Options.Filter, "*.jpg|*.jpg");
    EXPECT_EQ(Asked[0].Options.DefaultExt, ".jpg");
    EXPECT_EQ(Asked[0].Options.Title, "");
    EXPECT_EQ(Frame.Edit_Path.Text(), Answer);
  }
  Answer.clear();  // cancelled: nothing changes
  Browse("C:\\Shots\\kept.jpg", Frame.RadioButton_Specified);
  EXPECT_EQ(Frame.Edit_Path.Text(), "C:\\Shots\\kept.jpg");
}

TEST_F(ScreenshotFrameTest, BrowsingForNumberedOrStampedFilesAsksForAFolder) {
  const std::pair<std::string, std::string> answers[] = {{"C:\\Shots", "C:\\Shots\\"}, {"C:\\", "C:\\"}};
  for (TRadioButton* naming : {&Frame.RadioButton_Numeric, &Frame.RadioButton_DateTime}) {
    for (const auto& [answer, shown] : answers) {
      Answer = answer;
      // The old path must not reach the folder chooser: both FileName and InitialDir are expected
      // empty.
      Browse("C:\\Old\\x.jpg", *naming);
      EXPECT_EQ(Asked[0].Kind, TFileDialogKind::SelectDirectory);
      EXPECT_EQ(Asked[0].Options.Title, "Select a directory:");
      EXPECT_EQ(Asked[0].Options.FileName, "");
      EXPECT_EQ(Asked[0].Options.InitialDir, "");
      EXPECT_EQ(Frame.Edit_Path.Text(), shown);
    }
  }
  Answer.clear();
  Browse("C:\\Old\\", Frame.RadioButton_Numeric);
  EXPECT_EQ(Frame.Edit_Path.Text(), "C:\\Old\\");
}

TEST_F(ScreenshotFrameTest, ADroppedFolderBecomesThePathAndAnythingElseIsRefused) {
  TFakeDialogs dialogs;
  TTempFolder folder;
  const std::string file = folder / "picture.jpg";
  WriteFileAtomically(file, "x");
  // Dropped without its closing delimiter, the folder must still appear in the box with it.
  const std::string withoutDelimiter = folder.Path().substr(0, folder.Path().size() - 1);
  // Checked beforehand so that the last line can tell whether a drop altered the naming.
  Frame.RadioButton_DateTime.SetChecked(true);

  Frame.DropFiles({withoutDelimiter, file});
  EXPECT_EQ(Frame.Edit_Path.Text(), folder.Path());
  // A marker text, so the next check proves that the second drop wrote the path anew.
  Frame.Edit_Path.SetText("kept");
  Frame.DropFiles({folder.Path()});
  EXPECT_EQ(Frame.Edit_Path.Text(), folder.Path());
  EXPECT_TRUE(dialogs.Shown.empty());

  Frame.Edit_Path.SetText("kept");
  // The file comes first and is refused, although a folder follows it. The missing name is refused
  // too, as it is no existing directory, and the empty drop is silent, which makes two dialogs.
  Frame.DropFiles({file, folder.Path()});
  Frame.DropFiles({folder / "missing"});
  Frame.DropFiles({});
  EXPECT_EQ(Frame.Edit_Path.Text(), "kept");
  ASSERT_EQ(dialogs.Shown.size(), 2u);
  EXPECT_EQ(dialogs.Shown[0].Text, "Dropped item is not a directory!\r\n\r\n" + file);
  EXPECT_EQ(dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(dialogs.Shown[0].Buttons, mbOK);
  EXPECT_EQ(dialogs.Shown[1].Text, "Dropped item is not a directory!\r\n\r\n" + (folder / "missing"));
  EXPECT_TRUE(Frame.RadioButton_DateTime.Checked());  // the naming stays
}

}  // namespace
