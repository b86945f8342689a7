// The options dialog on the real widgets: what each show loads, what Save validates, stores and
// applies, the controls that depend on others, the autorun entries through a fake, the keyboard,
// the placement near a point, and the layout of each page at two DPIs (saved as pictures with
// ZENTRIO_SCREENSHOTS: options-<page>-<dpi>.png).
#include "app/OptionsForm.win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainFormFixture.win32.h"
#include "app/uSettings.h"
#include "frames/FrameControls.win32.h"
#include "lib/SysUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"
#include "support/DefaultAppSettings.h"
#include "ui/ControlHelpers.win32.h"
#include "support/FakeDialogs.h"
#include "ui/FormTexts.h"
#include "ui/Hints.win32.h"
#include "ui/TabOrder.win32.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

#include <winsock2.h>

namespace {

// Stands in for the system's autorun entries: it keeps the two states in memory and logs each
// change, so the tests can see what Save asked for without touching the machine.
class TFakeAutorun : public IAutorunEntries {
public:
  bool IsAutorunEnabled(bool allUsers) override { return allUsers ? AllUsers : CurrentUser; }
  void SetAutorun(bool allUsers, bool enable) override {
    // The call is logged before the failure is raised, so a refused change still appears in Calls
    // while the state below stays as it was.
    Calls.emplace_back(allUsers, enable);
    if (!Failure.empty()) throw Exception(Failure);
    (allUsers ? AllUsers : CurrentUser) = enable;
  }
  // A test sets these before a show to choose which entry exists at that point; a successful
  // SetAutorun changes them for later shows.
  bool AllUsers = false, CurrentUser = false;
  std::string Failure;  // not empty: SetAutorun raises this
  // Pairs of (allUsers, enable) in call order: {true, false} means the entry for all users was to
  // be removed.
  std::vector<std::pair<bool, bool>> Calls;
};

// Ties a check box, found by its control name, to the global variable it edits. Inverted marks a
// box that is ticked when the setting is false, as CB_DisableTrayMessages is for ShowTrayMessages.
struct TBoxSetting {
  const char* Box;
  bool* Setting;
  bool Inverted;
};

// Every check box that edits a Boolean setting, in the order they are made.
std::vector<TBoxSetting> BoxSettings() {
  return {{"CB_AlwaysOnTop", &AppSettings.AlwaysOnTop, false},
          {"CB_SaveAndLoadDefaultPreset", &AppSettings.SaveAndLoadDefaultPreset, false},
          {"CB_IncreaseTablesFontSize", &AppSettings.IncreaseTablesFontSize, false},
          {"CheckBox_ExpandEnvironmentVariables", &AppSettings.ExpandEnvironmentVariablesSetting, false},
          {"CheckBox_MinimizeOnEventsStart", &AppSettings.MinimizeOnEventsStart, false},
          {"CheckBox_MinimizeOnProgramLaunch", &AppSettings.MinimizeOnProgramLaunch, false},
          {"CheckBox_MinimizeOnCloseClick", &AppSettings.MinimizeOnCloseClick, false},
          {"CheckBox_StartEventsOnProgramLaunch", &AppSettings.StartEventsOnProgramLaunch, false},
          {"CB_StopOnSleep", &AppSettings.StopOnSleep, false},
          {"CB_StartOnWakeUp", &AppSettings.StartOnWakeUp, false},
          {"CB_StartOnWakeUpOnlyIfWasRunning", &AppSettings.StartOnWakeUpOnlyIfWasRunning, false},
          {"CB_PreventSystemSleepWhileRunning", &AppSettings.PreventSystemSleepWhileRunning, false},
          {"CB_KeepDisplayOnWhileRunning", &AppSettings.KeepDisplayOnWhileRunning, false},
          {"CheckBox_EventStatusInTrayIconHint", &AppSettings.EventStatusInTrayIconHint, false},
          {"CheckBox_EventDetailsInTrayIconHint", &AppSettings.EventDetailsInTrayIconHint, false},
          {"CB_DisableTrayMessages", &AppSettings.ShowTrayMessages, true},
          {"CB_AppOnlyOneInstance", &AppSettings.AppOnlyOneInstance, false},
          {"CB_HideTrayIcon", &AppSettings.HideTrayIcon, false},
          {"CB_WebInterfaceEnable", &AppSettings.WebInterfaceEnabled, false},
          {"CB_WebInterfaceEnableHTTPS", &AppSettings.WebInterfaceHTTPS, false},
          {"CB_ProtectionEnable", &AppSettings.ProtectionEnabled, false}};
}

void SetAllBoxSettings(bool value) {
  // The comparison flips the value for inverted entries. With value false, AlwaysOnTop becomes
  // false but ShowTrayMessages becomes true, so each box in the list ends up unticked.
  for (const TBoxSetting& entry : BoxSettings()) *entry.Setting = value != entry.Inverted;
  // This permission is not a plain global Boolean but a field of the access record, so the record
  // is read, changed and written back whole, which keeps the user name and password.
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  access.AllowCmdExec = value;
  SetWebInterfaceAccess(access);
}

// The user reaches a control through its page.
void ShowPageOf(TWnd& control) {
  // Climbs from the control to the top window. Wherever the parent is a page control, the window
  // reached is one of its pages, and that page is made the active one; a control outside the
  // pages, such as Save, changes nothing.
  for (TWnd* window = &control; window && window->Parent(); window = window->Parent())
    if (auto* pages = dynamic_cast<TPageControl*>(window->Parent()))
      for (int i = 0; i < pages->PageCount(); ++i)
        if (&pages->Page(i) == window) pages->SetActivePageIndex(i);
}

// The message is sent, not posted, so the click has been handled by the time this returns and a
// test can look at the outcome on its next line.
void Click(TWnd& control) {
  ShowPageOf(control);
  SendMessageW(control.Handle(), BM_CLICK, 0, 0);
}
bool Checked(TWnd& box) { return SendMessageW(box.Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
// Clicks only when the state differs, so calling it on a box that already has the wanted state
// triggers nothing.
void Tick(TWnd& box, bool checked) {
  if (Checked(box) != checked) Click(box);
}
// More than a convenience for the password edits: entering one that holds a password empties it,
// and some tests call this for that effect alone.
void Focus(TWnd& control) {
  ShowPageOf(control);
  control.SetFocus();
}

// As the user types into an edit: the focus enters it first.
void Type(TEdit& edit, const std::string& text) {
  // The order is essential for password edits: if the text were set first, entering the edit
  // afterwards would wipe it. WM_SETTEXT replaces the whole text and sends no WM_CHAR, so text
  // that the key filter would refuse can still be put in.
  Focus(edit);
  SendMessageW(edit.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

class TOptionsFormTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Form = std::make_unique<TForm_Options>(&Autorun);
  }
  void TearDown() override { Form.reset(); }

  // Shows the dialog, runs the action once it is up and returns the dialog's result; the dialog
  // is cancelled when the action left it open.
  int WhileShown(const std::function<void()>& action) {
    // A Save that passes and a click on Cancel set the result themselves. If it is still mrNone
    // after the action, as after a refused Save, the dialog has to be closed here or the modal
    // loop would go on. mrCancel can thus mean either case, so a test that needs to tell them
    // apart must look at ModalResult inside the action.
    return ShowModalAndThen(*Form, [&] {
      action();
      if (Form->ModalResult() == mrNone) Form->SetModalResult(mrCancel);
    });
  }

  std::string Value(const std::string& name) { return ControlValue(NamedControl(Form->Handle(), name)); }
  void TickNamed(const std::string& name, bool checked) {
    Tick(*TWnd::FromHandle(NamedControl(Form->Handle(), name)), checked);
  }
  std::vector<std::string> Warnings() {
    std::vector<std::string> texts;
    for (const auto& shown : Dialogs.Shown) texts.push_back(shown.Text);
    return texts;
  }

  TDefaultAppSettings Settings;
  // Records each message with its text, type and buttons, so that a test can go on without anyone
  // answering a message box.
  TFakeDialogs Dialogs;
  TFakeAutorun Autorun;
  // Declared after Autorun, whose address it is given, so that it would also be destroyed before
  // it.
  std::unique_ptr<TForm_Options> Form;
};

TEST_F(TOptionsFormTest, EveryBoxShowsItsSettingAndSaveStoresWhatTheUserTicked) {
  // Starts with each box unticked, so that a box which ignores its setting, or a Save which skips
  // one, shows up as a difference.
  SetAllBoxSettings(false);
  std::vector<std::string> shown;
  EXPECT_EQ(WhileShown([&] {
              for (const TBoxSetting& entry : BoxSettings()) shown.push_back(Value(entry.Box));
              // Checked apart from the list because its value lives in the access record; this is
              // the extra "0" in the size() + 1 expected below.
              shown.push_back(Value("CB_WebInterfaceAllowCmdExec"));
              // Masters first, so that the boxes that depend on them can be ticked.
              for (const TBoxSetting& entry : BoxSettings()) TickNamed(entry.Box, true);
              TickNamed("CB_WebInterfaceAllowCmdExec", true);
              // With protection now ticked, Save compares the two password edits, so both are
              // emptied to make them match.
              Type(Form->Edit_ProtectionPassword, "");
              Type(Form->Edit_ProtectionPasswordRepeat, "");
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_EQ(shown, std::vector<std::string>(BoxSettings().size() + 1, "0"));
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
  // A ticked box means true for a plain entry and false for an inverted one: AlwaysOnTop must be
  // true now, ShowTrayMessages false.
  for (const TBoxSetting& entry : BoxSettings()) EXPECT_EQ(*entry.Setting, !entry.Inverted) << entry.Box;
  EXPECT_TRUE(GetWebInterfaceAccess().AllowCmdExec);

  // The next show reloads them; Cancel keeps what Save stored.
  shown.clear();
  EXPECT_EQ(WhileShown([&] {
              for (const TBoxSetting& entry : BoxSettings()) shown.push_back(Value(entry.Box));
              // Here too the masters come first. Unticking CB_StartOnWakeUp already clears the box
              // that depends on it, so Tick then finds that one unticked and leaves it alone.
              for (const TBoxSetting& entry : BoxSettings()) TickNamed(entry.Box, false);
              Click(Form->BitBtn_Cancel);
            }),
            mrCancel);
  EXPECT_EQ(shown, std::vector<std::string>(BoxSettings().size(), "1"));
  for (const TBoxSetting& entry : BoxSettings()) EXPECT_EQ(*entry.Setting, !entry.Inverted) << entry.Box;
}

TEST_F(TOptionsFormTest, StoredPasswordsShowAPlaceholderAndAreKeptClearedOrReplacedAsDigests) {
  const std::string webDigest = GetMD5Hex("web"), protectionDigest = GetMD5Hex("guard");
  SetWebInterfaceAccess({.Username = "admin", .Password = webDigest, .AllowCmdExec = false});
  AppSettings.WebInterfaceEnabled = true;
  AppSettings.ProtectionEnabled = true;
  AppSettings.ProtectionPassword = protectionDigest;
  std::vector<std::string> shown;
  EXPECT_EQ(WhileShown([&] {
              for (TEdit* edit : {&Form->Edit_WebInterfaceUsername, &Form->Edit_WebInterfacePassword,
                                  &Form->Edit_ProtectionPassword, &Form->Edit_ProtectionPasswordRepeat})
                shown.push_back(edit->Text());
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_EQ(shown, (std::vector<std::string>{"admin", "**********", "**********", "**********"}));
  EXPECT_EQ(GetWebInterfaceAccess().Password, webDigest);
  EXPECT_EQ(AppSettings.ProtectionPassword, protectionDigest);

  // Entering the web password edit empties it: Save then clears the password. A new protection
  // password is stored as its digest, never as typed.
  EXPECT_EQ(WhileShown([&] {
              Focus(Form->Edit_WebInterfacePassword);
              Type(Form->Edit_ProtectionPassword, "n3w secret");
              Type(Form->Edit_ProtectionPasswordRepeat, "n3w secret");
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_EQ(GetWebInterfaceAccess().Password, "");
  EXPECT_EQ(AppSettings.ProtectionPassword, GetMD5Hex("n3w secret"));
  EXPECT_EQ(AppSettings.ProtectionPassword, UpperCase(AppSettings.ProtectionPassword));
  EXPECT_EQ(AppSettings.ProtectionPassword.size(), 32u);
}

TEST_F(TOptionsFormTest, ThePortIsStoredFromItsTextAndTheEditShowsWhatWasKept) {
  const struct {
    const char* Typed;
    uint16_t Stored;
  } cases[] = {{"8080", 8080}, {"65535", 65535}, {"1", 1}, {"", 80}, {"0", 80}, {"65536", 80}, {"99999", 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    AppSettings.WebInterfacePort = 1234;
    std::string shownFirst, shownAfter;
    WhileShown([&] {
      shownFirst = Form->Edit_WebInterfacePort.Text();
      Type(Form->Edit_WebInterfacePort, c.Typed);
      Click(Form->BitBtn_Save);
      shownAfter = Form->Edit_WebInterfacePort.Text();
    });
    EXPECT_EQ(shownFirst, "1234");
    EXPECT_EQ(AppSettings.WebInterfacePort, c.Stored);
    EXPECT_EQ(shownAfter, std::to_string(c.Stored));
  }
}

TEST_F(TOptionsFormTest, ValidationRefusesToCloseAndAppliesNothing) {
  const struct {
    const char* Case;
    std::function<void(TForm_Options&)> Edit;
    const char* Warning;  // nullptr: accepted
  } cases[] = {
      {"different protection passwords",
       [](TForm_Options& f) {
         Tick(f.CB_ProtectionEnable, true);
         Type(f.Edit_ProtectionPassword, "one");
         Type(f.Edit_ProtectionPasswordRepeat, "two");
       },
       "Protection passwords do not match!"},
      {"passwords differing in case only",
       [](TForm_Options& f) {
         Tick(f.CB_ProtectionEnable, true);
         Type(f.Edit_ProtectionPassword, "Secret");
         Type(f.Edit_ProtectionPasswordRepeat, "secret");
       },
       "Protection passwords do not match!"},
      {"first password retyped after the repeat",
       [](TForm_Options& f) {
         Tick(f.CB_ProtectionEnable, true);
         Type(f.Edit_ProtectionPassword, "same");
         Type(f.Edit_ProtectionPasswordRepeat, "same");
         Focus(f.Edit_ProtectionPassword);  // entering it empties it again
       },
       "Protection passwords do not match!"},
      {"different passwords with protection off",
       [](TForm_Options& f) {
         Type(f.Edit_ProtectionPassword, "one");
         Type(f.Edit_ProtectionPasswordRepeat, "two");
       },
       nullptr},
      {"incomplete address",
       [](TForm_Options& f) {
         Tick(f.CB_WebInterfaceEnable, true);
         f.ComboBox_WebInterfaceIP.SetText("10.0.0");
       },
       "Web Interface IP address is incorrect!"},
      {"address part above 255",
       [](TForm_Options& f) {
         Tick(f.CB_WebInterfaceEnable, true);
         f.ComboBox_WebInterfaceIP.SetText("10.0.0.256");
       },
       "Web Interface IP address is incorrect!"},
      {"bad address with the web interface off", [](TForm_Options& f) { f.ComboBox_WebInterfaceIP.SetText("10.0"); },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TDefaultAppSettings::Reset();
    Dialogs.Shown.clear();
    bool openAfterSave = false;
    int result = WhileShown([&] {
      Tick(Form->CB_AlwaysOnTop, true);
      c.Edit(*Form);
      Click(Form->BitBtn_Save);
      openAfterSave = Form->ModalResult() == mrNone && IsWindowVisible(Form->Handle());
    });
    if (c.Warning) {
      EXPECT_TRUE(openAfterSave);
      ASSERT_EQ(Dialogs.Shown.size(), 1u);
      EXPECT_EQ(Dialogs.Shown[0].Text, c.Warning);
      EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
      EXPECT_EQ(Dialogs.Shown[0].Buttons, mbOK);
      EXPECT_FALSE(AppSettings.AlwaysOnTop);
    } else {
      EXPECT_EQ(result, mrOK);
      EXPECT_EQ(Warnings(), std::vector<std::string>{});
      EXPECT_TRUE(AppSettings.AlwaysOnTop);
    }
  }
}

TEST_F(TOptionsFormTest, ProtectionWithBothEditsEmptyStoresTheEmptyPassword) {
  AppSettings.ProtectionPassword = GetMD5Hex("old");
  EXPECT_EQ(WhileShown([&] {
              Tick(Form->CB_ProtectionEnable, true);
              Focus(Form->Edit_ProtectionPassword);
              Focus(Form->Edit_ProtectionPasswordRepeat);
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_TRUE(AppSettings.ProtectionEnabled);
  EXPECT_EQ(AppSettings.ProtectionPassword, "");
  EXPECT_TRUE(CheckPasswordHash("", AppSettings.ProtectionPassword));
  EXPECT_FALSE(CheckPasswordHash("old", AppSettings.ProtectionPassword));
}

TEST_F(TOptionsFormTest, ControlsFollowTheBoxesTheyDependOn) {
  WhileShown([&] {
    auto usable = [](std::initializer_list<TWnd*> controls) {
      std::string states;
      for (TWnd* control : controls) states += IsWindowEnabled(control->Handle()) ? '1' : '0';
      return states;
    };
    std::initializer_list<TWnd*> web{&Form->ComboBox_WebInterfaceIP,    &Form->Edit_WebInterfacePort,
                                     &Form->CB_WebInterfaceEnableHTTPS, &Form->Edit_WebInterfaceUsername,
                                     &Form->Edit_WebInterfacePassword,  &Form->CB_WebInterfaceAllowCmdExec};
    std::initializer_list<TWnd*> protection{&Form->Edit_ProtectionPassword, &Form->Edit_ProtectionPasswordRepeat};
    EXPECT_EQ(usable(web), "000000");
    EXPECT_EQ(usable(protection), "00");
    Click(Form->CB_WebInterfaceEnable);
    Click(Form->CB_ProtectionEnable);
    EXPECT_EQ(usable(web), "111111");
    EXPECT_EQ(usable(protection), "11");

    const std::pair<TCheckBox*, TCheckBox*> dependents[] = {
        {&Form->CB_StartOnWakeUp, &Form->CB_StartOnWakeUpOnlyIfWasRunning},
        {&Form->CB_PreventSystemSleepWhileRunning, &Form->CB_KeepDisplayOnWhileRunning}};
    for (auto [master, dependent] : dependents) {
      SCOPED_TRACE(master->Name());
      EXPECT_FALSE(IsWindowEnabled(dependent->Handle()));
      Click(*master);
      Click(*dependent);
      EXPECT_TRUE(IsWindowEnabled(dependent->Handle()));
      EXPECT_TRUE(Checked(*dependent));
      Click(*master);
      EXPECT_FALSE(IsWindowEnabled(dependent->Handle()));
      EXPECT_FALSE(Checked(*dependent));
    }
  });
}

TEST_F(TOptionsFormTest, AutorunBoxesExcludeEachOtherAndSaveChangesOnlyWhatDiffers) {
  Autorun.AllUsers = true;
  std::vector<bool> shown, afterTick;
  EXPECT_EQ(WhileShown([&] {
              shown = {Checked(Form->CB_AutorunAllUsers), Checked(Form->CB_AutorunCurrentUser)};
              // The entry for all users exists, so its box starts ticked; ticking the other one
              // must untick it.
              Click(Form->CB_AutorunCurrentUser);
              afterTick = {Checked(Form->CB_AutorunAllUsers), Checked(Form->CB_AutorunCurrentUser)};
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  EXPECT_EQ(afterTick, (std::vector<bool>{false, true}));
  // Both entries differ from the state found, so both are written, the one for all users first and
  // the one for the current user second.
  EXPECT_EQ(Autorun.Calls, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));

  // Nothing changed: nothing written.
  Autorun.Calls.clear();
  EXPECT_EQ(WhileShown([&] {
              // The way back: the fake now holds only the current user's entry, so the same two
              // calls come with the values swapped.
              Click(Form->CB_AutorunAllUsers);
              Click(Form->BitBtn_Save);
            }),
            mrOK);
  EXPECT_EQ(Autorun.Calls, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
  Autorun.Calls.clear();
  // The boxes were loaded from the fake and not touched, so Save finds no difference and makes no
  // call.
  EXPECT_EQ(WhileShown([&] { Click(Form->BitBtn_Save); }), mrOK);
  EXPECT_EQ(Autorun.Calls, (std::vector<std::pair<bool, bool>>{}));
}

TEST_F(TOptionsFormTest, AFailedAutorunChangeKeepsTheDialogOpenWithTheOtherSettingsApplied) {
  Autorun.Failure = "Access is denied.";
  bool open = false;
  WhileShown([&] {
    Click(Form->CB_AutorunAllUsers);
    Click(Form->CB_AlwaysOnTop);
    Click(Form->BitBtn_Save);
    open = Form->ModalResult() == mrNone;
  });
  EXPECT_TRUE(open);
  EXPECT_TRUE(AppSettings.AlwaysOnTop);
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"Failed to apply system settings.\r\n\r\nError: Access is denied.\r\n\r\n"
                                      "(Try to start the program as administrator to apply these settings)"}));
}

TEST_F(TOptionsFormTest, SaveHandsTheWebInterfaceOverEveryTime) {
  int applied = 0;
  bool enabledWhenApplied = false;
  Form->OnApplyWebInterface = [&] {
    ++applied;
    enabledWhenApplied = AppSettings.WebInterfaceEnabled;
  };
  WhileShown([&] { Click(Form->BitBtn_Save); });
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(enabledWhenApplied);
  WhileShown([&] {
    Click(Form->CB_WebInterfaceEnable);
    Click(Form->BitBtn_Save);
  });
  EXPECT_EQ(applied, 2);
  EXPECT_TRUE(enabledWhenApplied);
  WhileShown([&] { Click(Form->BitBtn_Cancel); });
  EXPECT_EQ(applied, 2);
}

TEST_F(TOptionsFormTest, EnterInAnyEditSavesAndEscapeCancels) {
  const struct {
    const char* Case;
    TWnd* Focus;
    UINT Key;
    int Result;
  } cases[] = {
      {"Enter in the port edit", &Form->Edit_WebInterfacePort, VK_RETURN, mrOK},
      {"Enter in the address box", &Form->ComboBox_WebInterfaceIP, VK_RETURN, mrOK},
      {"Enter in a password edit", &Form->Edit_ProtectionPasswordRepeat, VK_RETURN, mrOK},
      {"Enter on a check box", &Form->CB_HideTrayIcon, VK_RETURN, mrOK},
      {"Escape in the user name", &Form->Edit_WebInterfaceUsername, VK_ESCAPE, mrCancel},
  };
  AppSettings.WebInterfaceEnabled = true;
  AppSettings.ProtectionEnabled = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    AppSettings.AlwaysOnTop = false;
    int result = ShowModalAndThen(*Form, [&] {
      Click(Form->CB_AlwaysOnTop);
      Focus(*c.Focus);
      PostKey(c.Key, c.Focus->Handle());
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(AppSettings.AlwaysOnTop, c.Result == mrOK);
  }
}

TEST_F(TOptionsFormTest, PortAndAddressEditsTakeOnlyTheirCharacters) {
  AppSettings.WebInterfaceEnabled = true;
  std::string port, address;
  WhileShown([&] {
    Form->Edit_WebInterfacePort.SetText("");
    for (wchar_t key : std::wstring(L"8a0-8.0 ")) SendMessageW(Form->Edit_WebInterfacePort.Handle(), WM_CHAR, key, 1);
    SendMessageW(Form->Edit_WebInterfacePort.Handle(), WM_CHAR, VK_BACK, 1);
    port = Form->Edit_WebInterfacePort.Text();
    COMBOBOXINFO info{sizeof info};
    GetComboBoxInfo(Form->ComboBox_WebInterfaceIP.Handle(), &info);
    Form->ComboBox_WebInterfaceIP.SetText("");
    for (wchar_t key : std::wstring(L"1x0.0,0.-1 ")) SendMessageW(info.hwndItem, WM_CHAR, key, 1);
    address = Form->ComboBox_WebInterfaceIP.Text();
  });
  EXPECT_EQ(port, "808");
  EXPECT_EQ(address, "10.00.1");
}

TEST_F(TOptionsFormTest, OpeningTheAddressListOffersTheLocalAddresses) {
  AppSettings.WebInterfaceEnabled = true;
  std::vector<std::string> lines;
  std::string text;
  WhileShown([&] {
    Form->ComboBox_WebInterfaceIP.SetText("10.1.2.3");
    SendMessageW(Form->ComboBox_WebInterfaceIP.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(Form->ComboBox_WebInterfaceIP.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    for (int i = 0; i < Form->ComboBox_WebInterfaceIP.Count(); ++i)
      lines.push_back(Form->ComboBox_WebInterfaceIP.ItemText(i));
    text = Form->ComboBox_WebInterfaceIP.Text();
  });
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "0.0.0.0");
  EXPECT_EQ(lines[1], "127.0.0.1");
  EXPECT_EQ(text, "10.1.2.3");
}

// A TCP server socket on the loopback address, listening on a port the system chose.
class TListeningSocket {
public:
  // The port in the zeroed address is 0, which lets the system pick a free one at bind. The number
  // is known only afterwards, through getsockname, and is turned from network to host byte order.
  TListeningSocket() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    FSocket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(FSocket, 1);
    int length = sizeof address;
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
    Port = ntohs(address.sin_port);
  }
  // Closing the socket releases the port. Each WSAStartup needs its own WSACleanup, as Windows
  // counts them, so several of these objects can exist at once.
  ~TListeningSocket() {
    closesocket(FSocket);
    WSACleanup();
  }
  uint16_t Port = 0;

private:
  SOCKET FSocket = INVALID_SOCKET;
};

TEST_F(TOptionsFormTest, CheckButtonTellsWhetherTheAddressAndPortAreFree) {
  AppSettings.WebInterfaceEnabled = true;
  uint16_t freePort = 0;
  {
    TListeningSocket probe;
    freePort = probe.Port;
  }
  TListeningSocket taken;
  const struct {
    std::string Address, Port, Text;
    TMsgDlgType Type;
  } cases[] = {
      {"127.0.0.1", std::to_string(taken.Port), "IP address and Port are taken by another application!",
       TMsgDlgType::mtWarning},
      {"127.0.0.1", std::to_string(freePort), "IP address and Port seem to be available.", TMsgDlgType::mtInformation},
      {"127.0.0", "8080", "IP address is incorrect!", TMsgDlgType::mtWarning},
      {"127.0.0.1", "", "'' is not a valid integer value", TMsgDlgType::mtError},
      {"127.0.0.1", "70000", "'70000' is not a port number from 1 to 65535", TMsgDlgType::mtError},
      {"127.0.0.1", "0", "'0' is not a port number from 1 to 65535", TMsgDlgType::mtError},
  };
  WhileShown([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Address + ":" + c.Port);
      Dialogs.Shown.clear();
      Form->ComboBox_WebInterfaceIP.SetText(c.Address);
      Form->Edit_WebInterfacePort.SetText(c.Port);
      Click(Form->SB_WebInterfaceCheck);
      ASSERT_EQ(Dialogs.Shown.size(), 1u);
      EXPECT_EQ(Dialogs.Shown[0].Text, c.Text);
      EXPECT_EQ(Dialogs.Shown[0].Type, c.Type);
      EXPECT_EQ(Dialogs.Shown[0].Buttons, mbOK);
    }
  });
}

TEST_F(TOptionsFormTest, HideTrayIconButtonWarnsWhatHidingTheIconMeans) {
  WhileShown([&] { Click(Form->SB_HideTrayIconWarning); });
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  // rfind with position 0 looks for the text at the very start only, so this is a "begins with"
  // check. The two find calls below make sure that the paragraphs are parted by blank lines.
  EXPECT_EQ(Dialogs.Shown[0].Text.rfind("Once the tray icon is hidden, ", 0), 0u);
  EXPECT_NE(Dialogs.Shown[0].Text.find("!\r\n\r\nYou can terminate"), std::string::npos);
  EXPECT_NE(Dialogs.Shown[0].Text.find("Task Manager.\r\n\r\nTo restore"), std::string::npos);
  EXPECT_EQ(GetHint(Form->SB_HideTrayIconWarning), "Click to find out more...");
  EXPECT_EQ(GetHint(Form->SB_WebInterfaceCheck), "Check if Port is not used");
}

TEST_F(TOptionsFormTest, ShowAtPlacesTheDialogNearThePointAndInsideTheScreen) {
  Form->EnsurePlaced();
  TRect size = Form->Bounds();
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const struct {
    const char* Case;
    int X, Y, Left, Top;
  } cases[] = {
      {"above and right of the point", 100, 700, 100, 700 - size.Height},
      {"below a point near the top", 100, 20, 100, 20},
      {"left of a point near the right edge", screenWidth - 10, 700, screenWidth - 10 - size.Width, 700 - size.Height},
      {"the tray's corner", screenWidth - size.Width, screenHeight, screenWidth - size.Width,
       screenHeight - size.Height},
  };
  ASSERT_GT(screenHeight, 700);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TRect shown;
    Application().OnIdle = [&] {
      if (!IsWindowVisible(Form->Handle())) return;
      Application().OnIdle = nullptr;
      shown = Form->Bounds();
      Form->SetModalResult(mrCancel);
    };
    EXPECT_EQ(Form->ShowAt(c.X, c.Y), mrCancel);
    Application().OnIdle = nullptr;
    EXPECT_EQ(shown.Left, c.Left);
    EXPECT_EQ(shown.Top, c.Top);
    EXPECT_EQ(shown.Width, size.Width);
  }
}

TEST_F(TOptionsFormTest, SelectedPageIsTheOneShown) {
  for (TOptionsPage page : {TOptionsPage::WebInterface, TOptionsPage::General}) {
    Form->SelectPage(page);
    int index = -1;
    bool pageVisible = false;
    WhileShown([&] {
      index = Form->PageControl.ActivePageIndex();
      pageVisible = IsWindowVisible(Form->PageControl.Page(index).Handle());
    });
    EXPECT_EQ(index, static_cast<int>(page));
    EXPECT_TRUE(pageVisible);
  }
}

TEST_F(TOptionsFormTest, CanBeWidenedButNeitherNarrowedNorHeightened) {
  WhileShown([&] {
    RECT window;
    GetWindowRect(Form->Handle(), &window);
    MINMAXINFO info{};
    // Starts with limits far beyond the real ones. What the form leaves alone keeps 100000, as the
    // maximum width must, and what it limits is overwritten.
    info.ptMaxTrackSize = {100000, 100000};
    SendMessageW(Form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Minimum width, minimum height and maximum height all equal the present size, give or take
    // two pixels; only the width can grow.
    EXPECT_NEAR(info.ptMinTrackSize.x, window.right - window.left, 2);
    EXPECT_NEAR(info.ptMinTrackSize.y, window.bottom - window.top, 2);
    EXPECT_NEAR(info.ptMaxTrackSize.y, window.bottom - window.top, 2);
    EXPECT_EQ(info.ptMaxTrackSize.x, 100000);
    EXPECT_TRUE(GetWindowLongW(Form->Handle(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_FALSE(GetWindowLongW(Form->Handle(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  });
}

TEST_F(TOptionsFormTest, TranslationReachesCaptionsTabsAndHints) {
  std::vector<std::string> paths;
  SetFormTextTranslator([&](std::string_view path, std::string_view) -> std::string {
    paths.emplace_back(path);
    if (path == "TFORM_OPTIONS.CAPTION") return "Optionen";
    if (path == "TFORM_OPTIONS.CB_ALWAYSONTOP.CAPTION") return "Immer im Vordergrund";
    if (path == "TFORM_OPTIONS.SB_WEBINTERFACECHECK.HINT")
      return "Port pr\xC3\xBC"
             "fen";
    return "";
  });
  TForm_Options form;
  SetFormTextTranslator(nullptr);
  EXPECT_EQ(WindowText(form.Handle()), "Optionen");
  EXPECT_EQ(WindowText(form.CB_AlwaysOnTop.Handle()), "Immer im Vordergrund");
  EXPECT_EQ(GetHint(form.SB_WebInterfaceCheck),
            "Port pr\xC3\xBC"
            "fen");
  for (const char* path :
       {"TFORM_OPTIONS.TS_WEBINTERFACE.CAPTION", "TFORM_OPTIONS.BITBTN_SAVE.CAPTION",
        "TFORM_OPTIONS.LABEL_PROTECTIONWARNINGTEXT.CAPTION", "TFORM_OPTIONS.SB_HIDETRAYICONWARNING.HINT"})
    EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
}

// Every page at two DPIs: the controls inside the dialog and apart, and Tab going through them in
// reading order and then to the buttons.
TEST_F(TOptionsFormTest, EachPageLaysItsControlsOutApartAndTabsThroughThemInReadingOrder) {
  AppSettings.WebInterfaceEnabled = true;
  AppSettings.ProtectionEnabled = true;
  const char* pageNames[] = {"general", "advanced", "web", "protection"};
  WhileShown([&] {
    int first = Form->Dpi();
    for (int dpi : {first, first * 3 / 2}) {
      ChangeDpi(*Form, dpi);
      for (int page = 0; page < Form->PageControl.PageCount(); ++page) {
        SCOPED_TRACE(std::to_string(dpi) + " " + pageNames[page]);
        Form->PageControl.SetActivePageIndex(page);
        TPanel& shown = Form->PageControl.Page(page);
        std::vector<TWnd*> controls;
        std::function<void(TWnd&)> collect = [&](TWnd& parent) {
          for (TWnd* child : parent.Children()) {
            if (dynamic_cast<TGroupBox*>(child)) collect(*child);
            else controls.push_back(child);
          }
        };
        collect(shown);
        ExpectInsideAndApart(*Form, controls);
        RECT pageRect;
        GetClientRect(shown.Handle(), &pageRect);
        for (TWnd* control : controls) {
          RECT rect = ClientRectIn(control->Handle(), shown.Handle());
          EXPECT_LE(rect.right, pageRect.right) << control->Name();
          EXPECT_LE(rect.bottom, pageRect.bottom) << control->Name();
        }
        std::vector<HWND> cycle = ExpectTabOrderFollowsLayout(Form->Handle());
        ASSERT_GE(cycle.size(), 3u);
        EXPECT_EQ(cycle.end()[-2], Form->BitBtn_Save.Handle());
        EXPECT_EQ(cycle.end()[-1], Form->BitBtn_Cancel.Handle());
        SaveWindowPictureIfAsked(Form->Handle(), "options-" + std::string(pageNames[page]) + "-" + std::to_string(dpi));
      }
    }
  });
}

// Every check box and every label of a control has an access key, none repeated on its page
// or by the buttons.
TEST_F(TOptionsFormTest, EveryCaptionHasAnAccessKeyOfItsOwnOnItsPage) {
  for (int page = 0; page < Form->PageControl.PageCount(); ++page) {
    SCOPED_TRACE(page);
    // The buttons are visible with each page, so their keys are taken on all of them and are put
    // in first.
    std::vector<TWnd*> captioned{&Form->BitBtn_Save, &Form->BitBtn_Cancel};
    std::function<void(TWnd&)> collect = [&](TWnd& parent) {
      for (TWnd* child : parent.Children()) {
        if (dynamic_cast<TGroupBox*>(child)) collect(*child);
        // The warnings are notes, not the labels of controls.
        bool note = child->Name().find("Warning") != std::string::npos;
        if ((dynamic_cast<TCheckBox*>(child) || dynamic_cast<TLabel*>(child)) && !note) captioned.push_back(child);
      }
    };
    collect(Form->PageControl.Page(page));
    std::string keys;
    for (TWnd* control : captioned) {
      std::string caption = control->Text();
      size_t at = caption.find('&');
      ASSERT_TRUE(at != std::string::npos && at + 1 < caption.size()) << control->Name();
      // Access keys ignore case, so they are compared in upper case. The cast keeps bytes above
      // 127 from reaching toupper as negative numbers, for which its behaviour is undefined.
      char key = static_cast<char>(toupper(static_cast<unsigned char>(caption[at + 1])));
      EXPECT_EQ(keys.find(key), std::string::npos) << control->Name() << " repeats " << key;
      keys += key;
    }
  }
}

// Save applies at once what the main window shows of the settings.
TEST_F(MainFormTest, OptionsSaveAppliesTheTrayIconTheTablesFontAndTheExpanderAtOnce) {
  AppSettings.IncreaseTablesFontSize = true;
  AppSettings.HideTrayIcon = false;
  AppSettings.ExpandEnvironmentVariablesSetting = true;
  CreateForm();
  TForm_Options options;
  ASSERT_TRUE(Form->TrayIcon.Visible());
  ShowModalAndThen(options, [&] {
    Tick(options.CB_HideTrayIcon, true);
    Tick(options.CB_IncreaseTablesFontSize, false);
    Tick(options.CheckBox_ExpandEnvironmentVariables, false);
    Click(options.BitBtn_Save);
  });
  EXPECT_FALSE(Form->TrayIcon.Visible());
  EXPECT_EQ(GetFontPointSize(Form->LV_Events), GetFontPointSize(*Form));
  EXPECT_FALSE(GetEnvironmentVariableExpander().Enabled());
  ShowModalAndThen(options, [&] {
    Tick(options.CB_HideTrayIcon, false);
    Tick(options.CB_IncreaseTablesFontSize, true);
    Tick(options.CheckBox_ExpandEnvironmentVariables, true);
    Click(options.BitBtn_Save);
  });
  EXPECT_TRUE(Form->TrayIcon.Visible());
  EXPECT_EQ(GetFontPointSize(Form->LV_Events), GetFontPointSize(*Form) + 1);
  EXPECT_TRUE(GetEnvironmentVariableExpander().Enabled());
}

// While monitoring runs, Save asks Windows to stay awake, or withdraws the request, at once.
TEST_F(MainFormTest, OptionsSaveChangesTheKeepAwakeRequestOfARunningPlanner) {
  AppSettings.PreventSystemSleepWhileRunning = false;
  CreateForm().Show();
  SetCountdownAndLock(3600);
  PressKey(Form->LV_Events.Handle(), VK_F5);
  ASSERT_TRUE(Planner->IsActive());
  EXPECT_FALSE(KeepAwakeActive());
  TForm_Options options;
  std::vector<bool> awake;
  for (bool prevent : {true, false}) {
    ShowModalAndThen(options, [&] {
      Tick(options.CB_PreventSystemSleepWhileRunning, prevent);
      Click(options.BitBtn_Save);
    });
    awake.push_back(KeepAwakeActive());
  }
  PressKey(Form->LV_Events.Handle(), VK_F6);
  EXPECT_EQ(awake, (std::vector<bool>{true, false}));
}

}  // namespace
