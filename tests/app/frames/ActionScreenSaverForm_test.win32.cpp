// The screen-saver frame's own behaviour: the enabling rule, the list of the system's screen
// savers, browsing and dropped files.
#include "app/frames/ActionScreenSaverForm.win32.h"

#include <gtest/gtest.h>

#include <memory>

#include "FrameControls.win32.h"
#include "lib/Files.h"
#include "services/uDisplayUtils.win32.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/FileDialogs.win32.h"

namespace {

class ScreenSaverFrameTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
    Frame = std::make_unique<TForm_ActionScreenSaver>();
    Frame->SetHost(&Host);
    Host.Show();
    WriteFileAtomically(ExistingSaver, "screen saver");
  }
  // The frame goes first, while the host window it sits in still exists.
  void TearDown() override {
    Frame.reset();
    Host.Hide();
  }

  void Load(bool useCustom, const std::string& path) {
    Frame->VisibilityChanged(false);
    TZeActionScreenSaver::TConfig config{useCustom, path};
    Item->SetConfig(config);
    Frame->LoadFrom(static_cast<TZeActionObject*>(Item.get()));
  }
  // As the user types into the box.
  void Type(const std::string& text) {
    HWND box = Frame->CB_ScreenSavers.Handle();
    SetWindowTextW(box, Widen(text).c_str());
    SendMessageW(Frame->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(box));
  }
  void Click(TWnd& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }
  // Box, Browse, Configure.
  std::string Enabled() const {
    std::string states;
    for (const TWnd* control :
         {static_cast<const TWnd*>(&Frame->CB_ScreenSavers), static_cast<const TWnd*>(&Frame->SB_Browse),
          static_cast<const TWnd*>(&Frame->SB_Configure)})
      states += IsWindowEnabled(control->Handle()) ? "1" : "0";
    return states;
  }

  TForm Host;
  std::unique_ptr<TForm_ActionScreenSaver> Frame;
  std::unique_ptr<TZeActionScreenSaver> Item = TZeActionObject::Create<TZeActionScreenSaver>();
  // Must stay declared before ExistingSaver, whose initialiser builds its path from this folder.
  TTempFolder Folder;
  std::string ExistingSaver = Folder / "Blank.scr";
};

TEST_F(ScreenSaverFrameTest, ConfigureNeedsACustomScreenSaverThatExists) {
  Load(false, ExistingSaver);
  EXPECT_EQ(Enabled(), "010");
  Click(Frame->RB_UseCustom);
  EXPECT_EQ(Enabled(), "111");
  // No such file is ever written, so Configure goes off while the box and Browse stay on.
  Type(Folder / "missing.scr");
  EXPECT_EQ(Enabled(), "110");
  Type(ExistingSaver);
  EXPECT_EQ(Enabled(), "111");
  Click(Frame->RB_UseSystem);
  EXPECT_EQ(Enabled(), "010");

  // Loading applies the rule to the loaded path.
  Load(true, Folder / "missing.scr");
  EXPECT_EQ(Enabled(), "110");
  Load(true, ExistingSaver);
  EXPECT_EQ(Enabled(), "111");
}

TEST_F(ScreenSaverFrameTest, OpeningTheListOffersTheSystemsScreenSaversOnceAndKeepsTheTypedText) {
  // Selecting the custom screen saver enables the box, as it would have to be for a user to type
  // in it.
  Load(true, "");
  Type("typed.scr");
  std::vector<std::string> expected;
  // The expected lines come from the system the test runs on, so the test doesn't depend on which
  // screen savers are installed there.
  ListScreenSavers(expected);
  for (int opening = 0; opening < 2; ++opening) {
    SendMessageW(Frame->CB_ScreenSavers.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(Frame->CB_ScreenSavers.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    std::vector<std::string> lines;
    for (int i = 0; i < Frame->CB_ScreenSavers.Count(); ++i) lines.push_back(Frame->CB_ScreenSavers.ItemText(i));
    EXPECT_EQ(lines, expected) << opening;
    EXPECT_EQ(Frame->CB_ScreenSavers.Text(), "typed.scr") << opening;
  }
}

TEST_F(ScreenSaverFrameTest, BrowsingStartsAtTheBoxAndAChoiceSelectsTheCustomScreenSaver) {
  Load(false, "C:\\old.scr");
  std::vector<TFileDialogOptions> asked;
  std::string answer;
  TFileDialogHook previous = SetFileDialogHook([&](TFileDialogKind kind, TFileDialogOptions& options) {
    EXPECT_EQ(kind, TFileDialogKind::Open);
    asked.push_back(options);
    // An empty answer stands for a cancelled chooser, which must leave both the text and the
    // system choice alone.
    if (answer.empty()) return false;
    options.FileName = answer;
    return true;
  });
  Click(Frame->SB_Browse);  // cancelled
  EXPECT_EQ(Frame->CB_ScreenSavers.Text(), "C:\\old.scr");
  EXPECT_TRUE(Frame->RB_UseSystem.Checked());
  answer = ExistingSaver;
  Click(Frame->SB_Browse);
  // Restored before the first ASSERT, which could leave the test while the hook still referred to
  // its local variables.
  SetFileDialogHook(previous);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].FileName, "C:\\old.scr");
  EXPECT_EQ(asked[0].Filter, "Screen savers (*.scr)|*.scr");
  EXPECT_EQ(Frame->CB_ScreenSavers.Text(), ExistingSaver);
  EXPECT_TRUE(Frame->RB_UseCustom.Checked());
  EXPECT_EQ(Enabled(), "111");
}

TEST_F(ScreenSaverFrameTest, OnlyADroppedScreenSaverIsTakenAndOthersAreRefusedByName) {
  TFakeDialogs dialogs;
  Load(false, "C:\\old.scr");
  Frame->DropFiles({});
  // The first name decides: b.scr is not looked for behind the refused photo.jpg. The empty drop
  // above shows no dialog, so one is expected in all.
  Frame->DropFiles({"C:\\Savers\\photo.jpg", "C:\\Savers\\b.scr"});
  EXPECT_EQ(Frame->CB_ScreenSavers.Text(), "C:\\old.scr");
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].Text, "Dropped file is not a *.scr file!\r\n\r\nC:\\Savers\\photo.jpg");
  EXPECT_EQ(dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(dialogs.Shown[0].Buttons, mbOK);

  // The extension counts in any case, and the box shows the name exactly as dropped, not as
  // Blank.scr was written.
  Frame->DropFiles({Folder / "BLANK.SCR", "C:\\other.scr"});
  EXPECT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(Frame->CB_ScreenSavers.Text(), Folder / "BLANK.SCR");
  EXPECT_TRUE(Frame->RB_UseSystem.Checked());  // the type stays
}

}  // namespace
