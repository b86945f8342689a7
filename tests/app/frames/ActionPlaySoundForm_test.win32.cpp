// The play-sound frame: its fields, the file chooser and files dropped on it.
#include "app/frames/ActionPlaySoundForm.win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameControls.win32.h"
#include "support/FakeDialogs.h"
#include "ui/Application.win32.h"
#include "ui/FileDialogs.win32.h"
#include "ui/UiTestSupport.win32.h"

namespace {

// Drives a play-sound frame attached to a real host window and compares its controls with the
// settings string of an action. A test fills Item from a string, loads it into the frame, works
// the controls or the select button, then reads the edit box or calls Saved(). SetUp initialises
// the application and creates the host before the frame is attached and the host shown, so the
// controls have window handles that messages can reach.
class TPlaySoundFrameTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
    Frame.SetHost(&Host);
    Host.Show();
    Item = TZeActionObject::Create<TZeActionPlaySound>();
  }
  // The select test installs a hook that refers to local variables of its own body, so the hook
  // must be gone once that body has ended. TearDown also runs when an ASSERT leaves the test
  // early.
  void TearDown() override {
    SetFileDialogHook(nullptr);
    Host.Hide();
  }
  // Saves into a fresh action instead of Item, so the string shows what the controls gave and not
  // values left over from loading.
  std::string Saved() {
    auto saved = TZeActionObject::Create<TZeActionPlaySound>();
    Frame.SaveTo(saved.get());
    return saved->GetSettingsString();
  }

  // Declared before Frame, so it is destroyed after it; the frame holds on to this window through
  // SetHost.
  TForm Host;
  TForm_ActionPlaySound Frame;
  std::unique_ptr<TZeActionPlaySound> Item;
};

TEST_F(TPlaySoundFrameTest, ShowsTheFileAndTheWaitAndSavesWhatTheControlsHold) {
  EXPECT_EQ(WindowText(Frame.Label_File.Handle()), "Path to the sound file (*.wav):");
  EXPECT_EQ(WindowText(Frame.CheckBox_Wait.Handle()), "Wait until finishes playing");
  Item->SetSettingsString("FILE=C:\\Sounds\\ring.wav;WAIT=True;");
  Frame.LoadFrom(Item.get());
  EXPECT_EQ(ReadControls(Frame.Handle(), {{"Edit_File", ""}, {"CheckBox_Wait", ""}}),
            (TControlValues{{"Edit_File", "C:\\Sounds\\ring.wav"}, {"CheckBox_Wait", "1"}}));
  EXPECT_EQ(Saved(), "FILE=C:\\Sounds\\ring.wav;WAIT=True;");
  SetControls(Frame.Handle(), {{"Edit_File", "%WINDIR%\\Media\\chimes.wav"}, {"CheckBox_Wait", "0"}});
  // Percent signs are escaped in the settings string: the typed %WINDIR% comes back as
  // %25WINDIR%25, while the colon and the backslashes of a path stay as they are.
  EXPECT_EQ(Saved(), "FILE=%25WINDIR%25\\Media\\chimes.wav;WAIT=False;");
}

TEST_F(TPlaySoundFrameTest, SelectOffersWaveFilesFromTheTypedNameAndTakesTheChosenOne) {
  Item->SetSettingsString("FILE=C:\\Sounds\\ring.wav;WAIT=True;");
  Frame.LoadFrom(Item.get());
  std::vector<TFileDialogOptions> asked;
  std::vector<TFileDialogKind> kinds;
  // The hook reads this by reference, so changing it between the clicks turns the answer from
  // cancelled to accepted.
  bool choose = false;
  SetFileDialogHook([&](TFileDialogKind kind, TFileDialogOptions& options) {
    kinds.push_back(kind);
    asked.push_back(options);
    // Written even when the hook then returns false: the first click thereby checks that a
    // cancelled chooser's name is ignored.
    options.FileName = "D:\\Other\\bell.wav";
    return choose;
  });
  SendMessageW(Frame.SB_Select.Handle(), BM_CLICK, 0, 0);  // cancelled
  EXPECT_EQ(Frame.Edit_File.Text(), "C:\\Sounds\\ring.wav");
  choose = true;
  SendMessageW(Frame.SB_Select.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(Frame.Edit_File.Text(), "D:\\Other\\bell.wav");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(kinds, (std::vector<TFileDialogKind>{TFileDialogKind::Open, TFileDialogKind::Open}));
  EXPECT_EQ(asked[0].FileName, "C:\\Sounds\\ring.wav");
  EXPECT_EQ(asked[0].Filter, "Audio files (*.wav)|*.wav");
  EXPECT_EQ(asked[0].Title, "");
  EXPECT_EQ(Saved(), "FILE=D:\\Other\\bell.wav;WAIT=True;");
}

TEST_F(TPlaySoundFrameTest, DropTakesTheFirstWaveFileInAnyCaseAndWarnsAboutAnyOtherFile) {
  TFakeDialogs dialogs;
  auto* drop = dynamic_cast<IPlannerFrameDropFiles*>(&Frame);
  ASSERT_NE(drop, nullptr);
  Frame.Edit_File.SetText("C:\\Sounds\\ring.wav");
  // An empty drop must neither change the box nor warn. The three dialogs counted at the end come
  // from a.mp3, wav and x.wave.
  drop->DropFiles({});
  EXPECT_EQ(Frame.Edit_File.Text(), "C:\\Sounds\\ring.wav");
  // The first name decides: b.wav is acceptable but comes second, so the box keeps ring.wav and
  // the warning names a.mp3.
  drop->DropFiles({"C:\\Music\\a.mp3", "C:\\Music\\b.wav"});
  EXPECT_EQ(Frame.Edit_File.Text(), "C:\\Sounds\\ring.wav");
  drop->DropFiles({"C:\\Music\\SONG.WAV", "C:\\Music\\other.wav"});
  EXPECT_EQ(Frame.Edit_File.Text(), "C:\\Music\\SONG.WAV");
  // These two names probe the extension check: one ends in the letters wav but has no dot, the
  // other merely begins its extension with them.
  drop->DropFiles({"C:\\Music\\wav"});
  drop->DropFiles({"C:\\Music\\x.wave"});
  EXPECT_EQ(Frame.Edit_File.Text(), "C:\\Music\\SONG.WAV");
  ASSERT_EQ(dialogs.Shown.size(), 3u);
  EXPECT_EQ(dialogs.Shown[0].Text, "Dropped file is not a *.wav file!\r\n\r\nC:\\Music\\a.mp3");
  EXPECT_EQ(dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(dialogs.Shown[0].Buttons, mbOK);
  EXPECT_EQ(dialogs.Shown[1].Text, "Dropped file is not a *.wav file!\r\n\r\nC:\\Music\\wav");
  EXPECT_EQ(dialogs.Shown[2].Text, "Dropped file is not a *.wav file!\r\n\r\nC:\\Music\\x.wave");
}

}  // namespace
