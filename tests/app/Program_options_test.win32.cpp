// The options dialog of the real program, driven page by page through the Options menu: a
// setting changed on each of its four pages and saved is in the settings file after the exit and
// in the dialog again after the next start. The protection password set there is then asked for
// at the start, when a second instance calls the window, and before the tray icon opens its menu
// or restores the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DrivenProgram.win32.h"
#include "lib/IniFiles.h"
#include "lib/WinApi.win32.h"

namespace {

constexpr char kSettings[] = "[General]\r\nShowTrayMessages=0\r\n";
constexpr char kEmptyPreset[] = "[General]\r\nLogic=0\r\n";
constexpr char kPassword[] = "secret";
constexpr char kPasswordDigest[] = "5EBE2294ECD0E0F08EAB7690D2A6EE69";  // MD5 of "secret"
constexpr char kPromptCaption[] = "Zentrio - Protection";
constexpr char kRefusal[] = "Cannot start because another running instance has been detected.";

// The first control inside the window with exactly this text, or nullptr.
HWND ControlWithText(HWND window, const std::string& text, int skip = 0) {
  for (const char* cls : {"Button", "Edit", "Static"})
    for (HWND control : ChildrenOfClass(window, cls))
      if (TextOf(control) == text && skip-- == 0) return control;
  return nullptr;
}

bool Ticked(HWND box) { return SendWithin(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The options dialog opened on a page through the Options menu, in front and on that page.
HWND OpenOptionsPage(TDrivenProgram& d, char pageKey, int page) {
  d.Menu('o', std::string(1, pageKey));
  HWND dialog = WaitForCaption(d.Id(), "Options");
  EXPECT_NE(dialog, nullptr);
  if (!dialog) return nullptr;
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog; }, 5000));
  EXPECT_EQ(ShownPage(dialog), page);
  return dialog;
}

void CloseWith(HWND dialog, const std::string& button) {
  HWND control = ControlWithText(dialog, button);
  ASSERT_NE(control, nullptr) << button;
  DWORD processId = 0;
  GetWindowThreadProcessId(dialog, &processId);
  PostMessageW(control, BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
      << TextOf(dialog) << " stays open; shown:\n"
      << ShownWindowsOf(processId);
}

void SetEditText(HWND edit, const std::string& text) {
  std::wstring wide = Widen(text);
  SendWithin(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// The edits of the dialog in the order they were made: the address box's edit, the port, the web
// user name and password, the protection password and its repetition.
std::vector<HWND> Edits(HWND dialog) {
  std::vector<HWND> edits = ChildrenOfClass(dialog, "Edit");
  EXPECT_EQ(edits.size(), 6u);
  edits.resize(6, nullptr);
  return edits;
}

// The protection prompt is shown in front; it is answered with the text and Enter, or closed with
// its caption's button.
void AnswerPrompt(const TDrivenProgram& d, const std::string& text, bool ok = true) {
  HWND prompt = WaitForCaption(d.Id(), kPromptCaption);
  ASSERT_NE(prompt, nullptr) << "no password prompt";
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == prompt; }, 5000));
  if (!ok) {
    PostMessageW(prompt, WM_CLOSE, 0, 0);
  } else {
    SetEditText(ChildrenOfClass(prompt, "Edit").at(0), text);
    PressChord({VK_RETURN});
  }
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); })) << ShownWindowsOf(d.Id());
}

TEST(ProgramOptions, EachPageSavesItsSettingAndTheProtectionPasswordGuardsTheWindow) {
  TDrivenProgram d(kSettings, kEmptyPreset);
  d.Start();
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  HWND dialog = OpenOptionsPage(d, 'g', 0);
  ASSERT_NE(dialog, nullptr);
  HWND fontSize = ControlWithText(dialog, "&Increase the font size of content in tables");
  ASSERT_NE(fontSize, nullptr);
  EXPECT_TRUE(Ticked(fontSize));  // the default
  PostMessageW(fontSize, BM_CLICK, 0, 0);
  CloseWith(dialog, "&Save");

  dialog = OpenOptionsPage(d, 'a', 1);
  ASSERT_NE(dialog, nullptr);
  HWND oneInstance = ControlWithText(dialog, "Allow only single &instance of the application (needs restart)");
  ASSERT_NE(oneInstance, nullptr);
  EXPECT_FALSE(Ticked(oneInstance));
  PostMessageW(oneInstance, BM_CLICK, 0, 0);
  CloseWith(dialog, "&Save");

  dialog = OpenOptionsPage(d, 'w', 2);
  ASSERT_NE(dialog, nullptr);
  std::vector<HWND> edits = Edits(dialog);
  EXPECT_EQ(TextOf(edits[1]), "80");
  SetEditText(edits[1], "8123");
  SetEditText(edits[2], "operator");
  CloseWith(dialog, "&Save");

  dialog = OpenOptionsPage(d, 'p', 3);
  ASSERT_NE(dialog, nullptr);
  HWND protection = ControlWithText(dialog, "&Enable", 1);
  ASSERT_NE(protection, nullptr);
  PostMessageW(protection, BM_CLICK, 0, 0);
  edits = Edits(dialog);
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(edits[4]) != FALSE; }));
  SetEditText(edits[4], kPassword);
  SetEditText(edits[5], kPassword);
  CloseWith(dialog, "&Save");

  d.Menu('f', "x");
  ASSERT_EQ(d.Program->WaitForExit(), 0u);
  TMemIniFile settings(d.Copy.Storage / "Settings.ini");
  EXPECT_FALSE(settings.ReadBool("General", "IncreaseTablesFontSize", true));
  EXPECT_TRUE(settings.ReadBool("General", "AppOnlyOneInstance", false));
  EXPECT_EQ(settings.ReadInteger("WebInterface", "Port", 0), 8123);
  EXPECT_EQ(settings.ReadString("WebInterface", "Username", ""), "operator");
  EXPECT_TRUE(settings.ReadBool("Protection", "Enabled", false));
  EXPECT_EQ(settings.ReadString("Protection", "Password", ""), kPasswordDigest);

  // At the start: the prompt comes before the window, and a wrong password is refused with the
  // offer to try again.
  d.Launch();
  HWND prompt = WaitForCaption(d.Id(), kPromptCaption);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(MainWindowOf(d.Id()), nullptr);
  AnswerPrompt(d, "wrong");
  HWND warning = WaitForWindowWithText(d.Id(), "Incorrect password. Please try again.");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(MainWindowOf(d.Id()), nullptr);
  CloseWith(warning, "&Retry");
  AnswerPrompt(d, kPassword);
  d.FindMainWindow();
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // The saved settings are those the pages show after the restart.
  dialog = OpenOptionsPage(d, 'g', 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Ticked(ControlWithText(dialog, "&Increase the font size of content in tables")));
  EXPECT_TRUE(Ticked(ControlWithText(dialog, "Allow only single &instance of the application (needs restart)")));
  edits = Edits(dialog);
  EXPECT_EQ(TextOf(edits[1]), "8123");
  EXPECT_EQ(TextOf(edits[2]), "operator");
  EXPECT_TRUE(Ticked(ControlWithText(dialog, "&Enable", 1)));
  EXPECT_EQ(TextOf(edits[4]), "**********");
  CloseWith(dialog, "&Cancel");

  // The tray menu opens only after the password: cancelled, no menu.
  d.TrayNotify(WM_RBUTTONUP);
  AnswerPrompt(d, "", false);
  Sleep(1000);
  EXPECT_EQ(OpenMenuOf(d.Id()), nullptr);
  // Under Wine without a window manager the menu that opens as the prompt goes is now and then
  // closed at once by the activation that follows; the user clicks again, and so does the test.
  bool menuShown = false;
  for (int attempt = 0; attempt < 2 && !menuShown; ++attempt) {
    d.TrayNotify(WM_RBUTTONUP);
    AnswerPrompt(d, kPassword);
    menuShown = ChooseInOpenMenu(d.Id(), d.Main, "h");
  }
  EXPECT_TRUE(menuShown);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(d.Main); }));

  // A second instance is refused and calls the hidden window, which shows after the password.
  {
    ProgramRun second(d.Copy.Exe);
    HWND refusal = WaitForWindowWithText(second.Id(), kRefusal);
    ASSERT_NE(refusal, nullptr);
    ASSERT_NE(WaitForCaption(d.Id(), kPromptCaption), nullptr);
    PostMessageW(refusal, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.WaitForExit(), 0u);
    AnswerPrompt(d, kPassword);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(d.Main) != FALSE; }));
  }

  // The tray icon restores the hidden window after the password; hiding it asks nothing.
  d.TrayNotify(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(d.Main); }));
  EXPECT_EQ(WaitForCaption(d.Id(), kPromptCaption, 1000), nullptr);
  d.TrayNotify(WM_LBUTTONDBLCLK);
  AnswerPrompt(d, kPassword);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(d.Main) != FALSE; }));

  d.Menu('f', "x");
  EXPECT_EQ(d.Program->WaitForExit(), 0u);
}

}  // namespace
