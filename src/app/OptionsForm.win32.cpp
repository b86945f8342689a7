#include "app/OptionsForm.win32.h"

#include "app/MainForm.win32.h"
#include "app/uSettings.h"
#include "core/uPlanner.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uMiscUtils.h"
#include "services/uNetCheck.h"
#include "services/uWinUtils.h"
#include "ui/Hints.win32.h"

TForm_Options* Form_Options = nullptr;

namespace {

constexpr TResourceString msg_protection_passwords_dont_match{"ustrings.msg_protection_passwords_dont_match",
                                                              "Protection passwords do not match!"};
constexpr TResourceString msg_web_interface_ip_incorrect{"ustrings.msg_web_interface_ip_incorrect",
                                                         "Web Interface IP address is incorrect!"};
constexpr TResourceString msg_web_interface_check_ip_incorrect{"ustrings.msg_web_interface_check_ip_incorrect",
                                                               "IP address is incorrect!"};
constexpr TResourceString msg_web_interface_check_ip_port_available{
    "ustrings.msg_web_interface_check_ip_port_available", "IP address and Port seem to be available."};
constexpr TResourceString msg_web_interface_check_ip_port_taken{
    "ustrings.msg_web_interface_check_ip_port_taken", "IP address and Port are taken by another application!"};
constexpr TResourceString txt_hide_tray_icon_warning{
    "ustrings.txt_hide_tray_icon_warning",
    "Once the tray icon is hidden, the only way to access the application is via the main window. If the main "
    "window gets minimized, the application will become inaccessible to the user!\r\n\r\nYou can terminate the "
    "application by ending the corresponding process in the Task Manager.\r\n\r\nTo restore access to the "
    "application, you will need to manually reset the settings file."};
constexpr TResourceString sfailedtoapplysystemsettings{"optionsform.sfailedtoapplysystemsettings",
                                                       "Failed to apply system settings."};
constexpr TResourceString serror{"optionsform.serror", "Error"};
constexpr TResourceString shinttryrunasadministrator{
    "optionsform.shinttryrunasadministrator", "(Try to start the program as administrator to apply these settings)"};
constexpr TResourceString sinvalidinteger{"optionsform.sinvalidinteger", "'%s' is not a valid integer value"};
constexpr TResourceString sinvalidport{"optionsform.sinvalidport", "'%s' is not a port number from 1 to 65535"};

// Shown in a password edit in place of a stored password, which is never shown.
constexpr const char* kPasswordPlaceholder = "**********";
constexpr uint16_t kDefaultWebInterfacePort = 80;

void Warn(const std::string& text) { MessageDlg(text, TMsgDlgType::mtWarning, mbOK); }

bool IsDecimalNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The port a text names: a decimal number from 1 to 65535 (port 0 would let the system choose
// one, which no browser could find), else false.
bool TryTextToPort(const std::string& text, uint16_t& port) {
  int32_t value = 0;
  if (!IsDecimalNumber(text) || !TryStrToInt(text, value) || value < 1 || value > 65535) return false;
  port = static_cast<uint16_t>(value);
  return true;
}

// The stored password digest after Save: an empty edit clears it, the untouched placeholder keeps
// it, anything else is the new password.
std::string PasswordDigest(const std::string& edited, const std::string& stored) {
  if (edited.empty()) return "";
  if (edited == kPasswordPlaceholder) return stored;
  return GetMD5Hex(edited);
}

}  // namespace

TForm_Options::TForm_Options(IAutorunEntries* autorun) : FAutorun(autorun) {
  TLayoutHold hold;
  Create({.Name = "TForm_Options",
          .Caption = "Options",
          .MinimizeBox = false,
          .MaximizeBox = false,
          .Position = TFormPosition::OwnerCenter});
  CreateControls();
  LayOut();
  PageControl.SetActivePageIndex(0);
  OnShow = [this] {
    LimitToFirstSize();
    LoadControls();
  };
}

// The controls are made page by page in the order of their tab stops: top to bottom, left to right.
void TForm_Options::CreateControls() {
  PageControl.Create({.Parent = this, .Name = "PageControl"});
  TPanel& general = PageControl.AddPage("TS_General", "General");
  TPanel& advanced = PageControl.AddPage("TS_Advanced", "Advanced");
  TPanel& web = PageControl.AddPage("TS_WebInterface", "Web Interface");
  TPanel& protection = PageControl.AddPage("TS_Protection", "Protection");
  auto box = [](TCheckBox& check, TWnd& parent, const char* name, const char* caption,
                std::function<void()> onChange = nullptr) {
    check.Create({.Parent = &parent, .Name = name, .Caption = caption, .OnChange = std::move(onChange)});
  };

  box(CB_AlwaysOnTop, general, "CB_AlwaysOnTop", "&Always on top of other windows (requires a restart)");
  box(CB_AutorunAllUsers, general, "CB_AutorunAllUsers", "Autorun at Windows startup/logon (a&ll users)",
      [this] { CB_AutorunAllUsersClick(); });
  box(CB_AutorunCurrentUser, general, "CB_AutorunCurrentUser", "Autorun at Windows startup/logon (c&urrent user)",
      [this] { CB_AutorunCurrentUserClick(); });
  box(CB_SaveAndLoadDefaultPreset, general, "CB_SaveAndLoadDefaultPreset",
      "Save events and actions on e&xit, load on startup");
  box(CB_IncreaseTablesFontSize, general, "CB_IncreaseTablesFontSize", "&Increase the font size of content in tables");
  box(CheckBox_ExpandEnvironmentVariables, general, "CheckBox_ExpandEnvironmentVariables",
      "&Expand environment variables in events and actions");
  box(CheckBox_MinimizeOnEventsStart, general, "CheckBox_MinimizeOnEventsStart",
      "&Minimize on start of event monitoring");
  box(CheckBox_MinimizeOnProgramLaunch, general, "CheckBox_MinimizeOnProgramLaunch",
      "Minimize &when application launches");
  box(CheckBox_MinimizeOnCloseClick, general, "CheckBox_MinimizeOnCloseClick", "Minimize when click the close &button");

  box(CheckBox_StartEventsOnProgramLaunch, advanced, "CheckBox_StartEventsOnProgramLaunch",
      "Start event monitoring when application &launches");
  box(CB_StopOnSleep, advanced, "CB_StopOnSleep", "Stop event monitoring on &hibernation/sleep");
  box(CB_StartOnWakeUp, advanced, "CB_StartOnWakeUp", "Start event monitoring on &wake up from hibernation/sleep",
      [this] { CB_StartOnWakeUpClick(); });
  box(CB_StartOnWakeUpOnlyIfWasRunning, advanced, "CB_StartOnWakeUpOnlyIfWasRunning",
      "&Only if it was running before hibernation/sleep");
  box(CB_PreventSystemSleepWhileRunning, advanced, "CB_PreventSystemSleepWhileRunning",
      "&Prevent system sleep while activated", [this] { CB_PreventSystemSleepWhileRunningClick(); });
  box(CB_KeepDisplayOnWhileRunning, advanced, "CB_KeepDisplayOnWhileRunning",
      "&Keep the display on and prevent screensaver");
  box(CheckBox_EventStatusInTrayIconHint, advanced, "CheckBox_EventStatusInTrayIconHint",
      "Display event s&tatus in the tray icon hint");
  box(CheckBox_EventDetailsInTrayIconHint, advanced, "CheckBox_EventDetailsInTrayIconHint",
      "Display event &details in the tray icon hint");
  box(CB_DisableTrayMessages, advanced, "CB_DisableTrayMessages",
      "Disable balloon notification &messages at tray icon");
  box(CB_AppOnlyOneInstance, advanced, "CB_AppOnlyOneInstance",
      "Allow only single &instance of the application (needs restart)");
  box(CB_HideTrayIcon, advanced, "CB_HideTrayIcon", "&Never show Tray Icon (for advanced users only)");
  SB_HideTrayIconWarning.Create({.Parent = &advanced, .Name = "SB_HideTrayIconWarning", .Caption = "?", .OnClick = [] {
                                   Warn(txt_hide_tray_icon_warning);
                                 }});
  SetHint(SB_HideTrayIconWarning, "Click to find out more...");

  GB_WebInterface.Create({.Parent = &web, .Name = "GB_WebInterface"});
  box(CB_WebInterfaceEnable, GB_WebInterface, "CB_WebInterfaceEnable", "&Enable",
      [this] { CB_WebInterfaceEnableClick(); });
  Label_WebInterfaceIP.Create({.Parent = &GB_WebInterface, .Name = "Label_WebInterfaceIP", .Caption = "Listen &IP:"});
  ComboBox_WebInterfaceIP.Create(
      {.Parent = &GB_WebInterface, .Name = "ComboBox_WebInterfaceIP", .Editable = true, .MaxLength = 15});
  ComboBox_WebInterfaceIP.OnKeyPress = [](wchar_t key) {
    return (key >= L'0' && key <= L'9') || key == L'.' || key == 8;
  };
  ComboBox_WebInterfaceIP.OnDropDown = [this] { ComboBox_WebInterfaceIPDropDown(); };
  Label_WebInterfacePort.Create(
      {.Parent = &GB_WebInterface, .Name = "Label_WebInterfacePort", .Caption = "Listen P&ort:"});
  Edit_WebInterfacePort.Create({.Parent = &GB_WebInterface, .Name = "Edit_WebInterfacePort", .MaxLength = 5});
  Edit_WebInterfacePort.OnKeyPress = [](wchar_t key) { return (key >= L'0' && key <= L'9') || key == 8; };
  SB_WebInterfaceCheck.Create(
      {.Parent = &GB_WebInterface, .Name = "SB_WebInterfaceCheck", .Caption = "*", .OnClick = [this] {
         SB_WebInterfaceCheckClick();
       }});
  SetHint(SB_WebInterfaceCheck, "Check if Port is not used");
  Label_WebInterfaceUsername.Create(
      {.Parent = &GB_WebInterface, .Name = "Label_WebInterfaceUsername", .Caption = "&Username:"});
  Edit_WebInterfaceUsername.Create({.Parent = &GB_WebInterface, .Name = "Edit_WebInterfaceUsername"});
  Label_WebInterfacePassword.Create(
      {.Parent = &GB_WebInterface, .Name = "Label_WebInterfacePassword", .Caption = "&Password:"});
  Edit_WebInterfacePassword.Create({.Parent = &GB_WebInterface, .Name = "Edit_WebInterfacePassword", .Password = true});
  box(CB_WebInterfaceEnableHTTPS, GB_WebInterface, "CB_WebInterfaceEnableHTTPS",
      "Enable secure communication (&HTTPS)");
  box(CB_WebInterfaceAllowCmdExec, GB_WebInterface, "CB_WebInterfaceAllowCmdExec", "Allow command line e&xecution");
  Label_WebInterfaceWarning.Create(
      {.Parent = &web, .Name = "Label_WebInterfaceWarning", .Caption = "Warning:", .Font = {.Bold = true}});
  Label_WebInterfaceWarningText.Create(
      {.Parent = &web,
       .Name = "Label_WebInterfaceWarningText",
       .Caption = "Empty or simple username and password may expose your computer to threats!",
       .WordWrap = true});

  GB_Protection.Create({.Parent = &protection, .Name = "GB_Protection"});
  box(CB_ProtectionEnable, GB_Protection, "CB_ProtectionEnable", "&Enable", [this] { CB_ProtectionEnableClick(); });
  Label_ProtectionPassword.Create(
      {.Parent = &GB_Protection, .Name = "Label_ProtectionPassword", .Caption = "&Password:"});
  Edit_ProtectionPassword.Create({.Parent = &GB_Protection, .Name = "Edit_ProtectionPassword", .Password = true});
  Label_ProtectionPasswordRepeat.Create(
      {.Parent = &GB_Protection, .Name = "Label_ProtectionPasswordRepeat", .Caption = "&Repeat:"});
  Edit_ProtectionPasswordRepeat.Create(
      {.Parent = &GB_Protection, .Name = "Edit_ProtectionPasswordRepeat", .Password = true});
  Label_ProtectionWarning.Create(
      {.Parent = &protection, .Name = "Label_ProtectionWarning", .Caption = "Warning:", .Font = {.Bold = true}});
  Label_ProtectionWarningText.Create(
      {.Parent = &protection,
       .Name = "Label_ProtectionWarningText",
       .Caption = "Only users who know this password will be allowed to control this application.",
       .WordWrap = true});
  // Entering a password edit clears it, whatever it holds: a stored password is never shown, and
  // a half-typed one is retyped whole.
  for (TEdit* edit : {&Edit_WebInterfacePassword, &Edit_ProtectionPassword, &Edit_ProtectionPasswordRepeat})
    edit->OnEnter = [edit] { edit->SetText(""); };

  BitBtn_Save.Create({.Parent = this, .Name = "BitBtn_Save", .Caption = "&Save", .Default = true, .OnClick = [this] {
                        BitBtn_SaveClick();
                      }});
  BitBtn_Cancel.Create(
      {.Parent = this, .Name = "BitBtn_Cancel", .Caption = "&Cancel", .Cancel = true, .ModalResult = mrCancel});
}

void TForm_Options::LayOut() {
  for (TCheckBox* check :
       {&CB_AlwaysOnTop, &CB_AutorunAllUsers, &CB_AutorunCurrentUser, &CB_SaveAndLoadDefaultPreset,
        &CB_IncreaseTablesFontSize, &CheckBox_ExpandEnvironmentVariables, &CheckBox_MinimizeOnEventsStart,
        &CheckBox_MinimizeOnProgramLaunch, &CheckBox_MinimizeOnCloseClick})
    FGeneral.Add(*check);

  FStartOnWakeUpRow.AddSpace(16).Add(CB_StartOnWakeUpOnlyIfWasRunning, {.Stretch = 1});
  FKeepDisplayOnRow.AddSpace(16).Add(CB_KeepDisplayOnWhileRunning, {.Stretch = 1});
  FHideTrayIconRow.Add(CB_HideTrayIcon).Add(SB_HideTrayIconWarning, {.Align = TAlign::Center}).AddStretch();
  FAdvanced.Add(CheckBox_StartEventsOnProgramLaunch)
      .Add(CB_StopOnSleep)
      .Add(CB_StartOnWakeUp)
      .Add(FStartOnWakeUpRow)
      .Add(CB_PreventSystemSleepWhileRunning)
      .Add(FKeepDisplayOnRow)
      .Add(CheckBox_EventStatusInTrayIconHint)
      .Add(CheckBox_EventDetailsInTrayIconHint)
      .Add(CB_DisableTrayMessages)
      .Add(CB_AppOnlyOneInstance)
      .Add(FHideTrayIconRow);

  const TLayoutHints label{.Align = TAlign::Start};
  FPortRow.Add(Edit_WebInterfacePort, {.Align = TAlign::Center, .MinWidth = 70}).Add(SB_WebInterfaceCheck).AddStretch();
  FWebFields.Add(Label_WebInterfaceIP, 0, 0, label)
      .Add(ComboBox_WebInterfaceIP, 0, 1, {.MinWidth = 140})
      .Add(Label_WebInterfacePort, 1, 0, label)
      .Add(FPortRow, 1, 1)
      .Add(Label_WebInterfaceUsername, 2, 0, label)
      .Add(Edit_WebInterfaceUsername, 2, 1)
      .Add(Label_WebInterfacePassword, 3, 0, label)
      .Add(Edit_WebInterfacePassword, 3, 1)
      .SetColumnStretch(1, 1);
  FWebGroup.Add(CB_WebInterfaceEnable).Add(FWebFields).Add(CB_WebInterfaceEnableHTTPS).Add(CB_WebInterfaceAllowCmdExec);
  GB_WebInterface.SetLayout(&FWebGroup);
  FWebWarning.Add(Label_WebInterfaceWarning, {.Align = TAlign::Start})
      .Add(Label_WebInterfaceWarningText, {.Stretch = 1, .MinWidth = 200});
  FWeb.Add(GB_WebInterface).Add(FWebWarning);

  FProtectionFields.Add(Label_ProtectionPassword, 0, 0, label)
      .Add(Edit_ProtectionPassword, 0, 1, {.MinWidth = 140})
      .Add(Label_ProtectionPasswordRepeat, 1, 0, label)
      .Add(Edit_ProtectionPasswordRepeat, 1, 1)
      .SetColumnStretch(1, 1);
  FProtectionGroup.Add(CB_ProtectionEnable).Add(FProtectionFields);
  GB_Protection.SetLayout(&FProtectionGroup);
  FProtectionWarning.Add(Label_ProtectionWarning, {.Align = TAlign::Start})
      .Add(Label_ProtectionWarningText, {.Stretch = 1, .MinWidth = 200});
  FProtection.Add(GB_Protection).Add(FProtectionWarning);

  PageControl.Page(0).SetLayout(&FGeneral);
  PageControl.Page(1).SetLayout(&FAdvanced);
  PageControl.Page(2).SetLayout(&FWeb);
  PageControl.Page(3).SetLayout(&FProtection);

  FButtons.AddStretch().Add(BitBtn_Save).Add(BitBtn_Cancel);
  FColumn.Add(PageControl, {.Stretch = 1}).Add(FButtons);
  SetLayout(&FColumn);
}

// It can be widened, neither narrowed nor made taller than its first size, which the layout gave.
void TForm_Options::LimitToFirstSize() {
  if (FSizeLimited) return;
  FSizeLimited = true;
  TSize client = ClientSize();
  int width = MulDiv(client.Width, kDesignDpi, Dpi()), height = MulDiv(client.Height, kDesignDpi, Dpi());
  SetMinClientSize(width, height);
  SetMaxClientSize(0, height);
}

void TForm_Options::SelectPage(TOptionsPage page) { PageControl.SetActivePageIndex(static_cast<int>(page)); }

int TForm_Options::ShowAt(int x, int y) {
  EnsurePlaced();
  TRect bounds = Bounds();
  int top = y - bounds.Height < 0 ? y : y - bounds.Height;
  int left = x;
  if (left + bounds.Width > GetSystemMetrics(SM_CXSCREEN)) left = x - bounds.Width;
  if (top + bounds.Height > GetSystemMetrics(SM_CYSCREEN)) top -= bounds.Height;
  SetBounds({left, top, bounds.Width, bounds.Height});
  return ShowModal();
}

// The check boxes and the Boolean settings they edit, in the order Save writes them.
std::vector<TForm_Options::TCheckSetting> TForm_Options::CheckSettings() {
  return {{CB_AlwaysOnTop, AppSettings.AlwaysOnTop},
          {CheckBox_StartEventsOnProgramLaunch, AppSettings.StartEventsOnProgramLaunch},
          {CheckBox_MinimizeOnEventsStart, AppSettings.MinimizeOnEventsStart},
          {CheckBox_MinimizeOnProgramLaunch, AppSettings.MinimizeOnProgramLaunch},
          {CheckBox_MinimizeOnCloseClick, AppSettings.MinimizeOnCloseClick},
          {CB_SaveAndLoadDefaultPreset, AppSettings.SaveAndLoadDefaultPreset},
          {CB_StopOnSleep, AppSettings.StopOnSleep},
          {CB_StartOnWakeUp, AppSettings.StartOnWakeUp},
          {CB_StartOnWakeUpOnlyIfWasRunning, AppSettings.StartOnWakeUpOnlyIfWasRunning},
          {CB_PreventSystemSleepWhileRunning, AppSettings.PreventSystemSleepWhileRunning},
          {CB_KeepDisplayOnWhileRunning, AppSettings.KeepDisplayOnWhileRunning},
          {CB_AppOnlyOneInstance, AppSettings.AppOnlyOneInstance},
          {CB_DisableTrayMessages, AppSettings.ShowTrayMessages, true},
          {CB_HideTrayIcon, AppSettings.HideTrayIcon},
          {CheckBox_EventStatusInTrayIconHint, AppSettings.EventStatusInTrayIconHint},
          {CheckBox_EventDetailsInTrayIconHint, AppSettings.EventDetailsInTrayIconHint},
          {CheckBox_ExpandEnvironmentVariables, AppSettings.ExpandEnvironmentVariablesSetting},
          {CB_WebInterfaceEnable, AppSettings.WebInterfaceEnabled},
          {CB_IncreaseTablesFontSize, AppSettings.IncreaseTablesFontSize},
          {CB_WebInterfaceEnableHTTPS, AppSettings.WebInterfaceHTTPS},
          {CB_ProtectionEnable, AppSettings.ProtectionEnabled}};
}

void TForm_Options::LoadControls() {
  CB_AutorunAllUsers.SetChecked(FAutorun && FAutorun->IsAutorunEnabled(true));
  CB_AutorunCurrentUser.SetChecked(FAutorun && FAutorun->IsAutorunEnabled(false));
  for (const TCheckSetting& entry : CheckSettings()) entry.Box.SetChecked(entry.Setting != entry.Inverted);
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  CB_WebInterfaceAllowCmdExec.SetChecked(access.AllowCmdExec);
  ComboBox_WebInterfaceIP.SetText(AppSettings.WebInterfaceIP);
  Edit_WebInterfacePort.SetText(std::to_string(AppSettings.WebInterfacePort));
  Edit_WebInterfaceUsername.SetText(access.Username);
  Edit_WebInterfacePassword.SetText(access.Password.empty() ? "" : kPasswordPlaceholder);
  for (TEdit* edit : {&Edit_ProtectionPassword, &Edit_ProtectionPasswordRepeat})
    edit->SetText(AppSettings.ProtectionPassword.empty() ? "" : kPasswordPlaceholder);
  CB_WebInterfaceEnableClick();
  CB_ProtectionEnableClick();
  CB_StartOnWakeUpClick();
  CB_PreventSystemSleepWhileRunningClick();
}

bool TForm_Options::Validate() {
  if (CB_ProtectionEnable.Checked() && Edit_ProtectionPassword.Text() != Edit_ProtectionPasswordRepeat.Text()) {
    Warn(msg_protection_passwords_dont_match);
    return false;
  }
  if (CB_WebInterfaceEnable.Checked() && IsInvalidIPv4Address(ComboBox_WebInterfaceIP.Text())) {
    Warn(msg_web_interface_ip_incorrect);
    return false;
  }
  return true;
}

bool TForm_Options::ApplySettings() {
  for (const TCheckSetting& entry : CheckSettings()) entry.Setting = entry.Box.Checked() != entry.Inverted;
  AppSettings.WebInterfaceIP = ComboBox_WebInterfaceIP.Text();
  uint16_t port = kDefaultWebInterfacePort;
  AppSettings.WebInterfacePort = TryTextToPort(Edit_WebInterfacePort.Text(), port) ? port : kDefaultWebInterfacePort;
  Edit_WebInterfacePort.SetText(std::to_string(AppSettings.WebInterfacePort));
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  access.Username = Edit_WebInterfaceUsername.Text();
  access.AllowCmdExec = CB_WebInterfaceAllowCmdExec.Checked();
  access.Password = PasswordDigest(Edit_WebInterfacePassword.Text(), access.Password);
  SetWebInterfaceAccess(access);
  AppSettings.ProtectionPassword = PasswordDigest(Edit_ProtectionPassword.Text(), AppSettings.ProtectionPassword);

  if (OnApplyWebInterface) OnApplyWebInterface();
  if (Planner && Planner->IsActive()) {
    if (AppSettings.PreventSystemSleepWhileRunning) RequestKeepAwake(AppSettings.KeepDisplayOnWhileRunning);
    else ReleaseKeepAwake();
  }
  if (Form_Main) {
    Form_Main->TrayIcon.SetVisible(!AppSettings.HideTrayIcon);
    Form_Main->ApplyTablesFontSize(AppSettings.IncreaseTablesFontSize);
    Form_Main->RefreshStatusIcons();
  }
  GetEnvironmentVariableExpander().SetEnabled(AppSettings.ExpandEnvironmentVariablesSetting);
  return ApplyAutorun();
}

bool TForm_Options::ApplyAutorun() {
  if (!FAutorun) return true;
  try {
    for (auto [box, allUsers] : {std::pair{&CB_AutorunAllUsers, true}, std::pair{&CB_AutorunCurrentUser, false}})
      if (box->Checked() != FAutorun->IsAutorunEnabled(allUsers)) FAutorun->SetAutorun(allUsers, box->Checked());
  } catch (const std::exception& e) {
    Warn(sfailedtoapplysystemsettings.Str() + "\r\n\r\n" + serror.Str() + ": " + e.what() + "\r\n\r\n" +
         shinttryrunasadministrator.Str());
    return false;
  }
  return true;
}

void TForm_Options::BitBtn_SaveClick() {
  if (Validate() && ApplySettings()) SetModalResult(mrOK);
}

void TForm_Options::CB_WebInterfaceEnableClick() {
  bool enabled = CB_WebInterfaceEnable.Checked();
  for (TWnd* control : std::initializer_list<TWnd*>{&ComboBox_WebInterfaceIP, &Edit_WebInterfacePort,
                                                    &CB_WebInterfaceEnableHTTPS, &Edit_WebInterfaceUsername,
                                                    &Edit_WebInterfacePassword, &CB_WebInterfaceAllowCmdExec})
    control->SetEnabled(enabled);
}

void TForm_Options::CB_ProtectionEnableClick() {
  Edit_ProtectionPassword.SetEnabled(CB_ProtectionEnable.Checked());
  Edit_ProtectionPasswordRepeat.SetEnabled(CB_ProtectionEnable.Checked());
}

void TForm_Options::EnableDependentBox(TCheckBox& master, TCheckBox& dependent) {
  dependent.SetEnabled(master.Checked());
  if (!master.Checked()) dependent.SetChecked(false);
}

void TForm_Options::CB_StartOnWakeUpClick() { EnableDependentBox(CB_StartOnWakeUp, CB_StartOnWakeUpOnlyIfWasRunning); }

void TForm_Options::CB_PreventSystemSleepWhileRunningClick() {
  EnableDependentBox(CB_PreventSystemSleepWhileRunning, CB_KeepDisplayOnWhileRunning);
}

void TForm_Options::CB_AutorunAllUsersClick() {
  if (CB_AutorunAllUsers.Checked()) CB_AutorunCurrentUser.SetChecked(false);
}

void TForm_Options::CB_AutorunCurrentUserClick() {
  if (CB_AutorunCurrentUser.Checked()) CB_AutorunAllUsers.SetChecked(false);
}

void TForm_Options::ComboBox_WebInterfaceIPDropDown() {
  TStringArray addresses;
  GetLocalIPAddresses(addresses);
  ComboBox_WebInterfaceIP.SetItems(addresses);
}

void TForm_Options::SB_WebInterfaceCheckClick() {
  std::string address = ComboBox_WebInterfaceIP.Text();
  std::string portText = Edit_WebInterfacePort.Text();
  uint16_t port = 0;
  if (!TryTextToPort(portText, port)) {
    // A number outside the port range is not probed cut to 16 bits.
    const TResourceString& text = IsDecimalNumber(portText) ? sinvalidport : sinvalidinteger;
    MessageDlg(Format(text.Str(), {portText}), TMsgDlgType::mtError, mbOK);
    return;
  }
  if (IsInvalidIPv4Address(address)) Warn(msg_web_interface_check_ip_incorrect);
  else if (CanListenOn(port, address))
    MessageDlg(msg_web_interface_check_ip_port_available, TMsgDlgType::mtInformation, mbOK);
  else Warn(msg_web_interface_check_ip_port_taken);
}
