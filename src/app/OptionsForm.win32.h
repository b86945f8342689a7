// The options dialog: every user-editable setting and the two autorun entries, on four pages.
// Each show reloads the controls from the settings and the registry; Save validates, writes the
// settings back and applies them at once; Cancel discards the edits. The settings file itself is
// written later, by the program's save of its settings.
#pragma once
#include <functional>

#include "ui/ComCtrls.win32.h"
#include "ui/Forms.win32.h"
#include "ui/SpeedButton.win32.h"
#include "ui/StdCtrls.win32.h"

// The program's autorun entries (the Run values for all users and for the current user), reached
// through a seam so that the dialog's tests leave the registry alone.
class IAutorunEntries {
public:
  virtual ~IAutorunEntries() = default;
  virtual bool IsAutorunEnabled(bool allUsers) = 0;
  // Raises Exception on a registry error.
  virtual void SetAutorun(bool allUsers, bool enable) = 0;
};

enum class TOptionsPage { General, Advanced, WebInterface, Protection };

class TForm_Options : public TForm {
public:
  // Without autorun entries the two boxes read as unticked and Save never writes them.
  explicit TForm_Options(IAutorunEntries* autorun = nullptr);

  void SetAutorunEntries(IAutorunEntries* autorun) { FAutorun = autorun; }
  // The page the next show starts on (the last one shown otherwise).
  void SelectPage(TOptionsPage page);
  // Shows the dialog modally near a screen point (the tray's menu position): above the point,
  // and to its left or higher up where it would leave the screen.
  int ShowAt(int x, int y);

  // The web interface after every Save, changed or not, set by the main program (unset: nothing):
  // restarted with the new settings when WebInterfaceEnabled is on, else stopped.
  std::function<void()> OnApplyWebInterface;

  // Validation, then the settings applied; the dialog closes with mrOK only when both succeed.
  void BitBtn_SaveClick();

  TPageControl PageControl;
  TCheckBox CB_AlwaysOnTop;
  TCheckBox CB_AutorunAllUsers;
  TCheckBox CB_AutorunCurrentUser;
  TCheckBox CB_SaveAndLoadDefaultPreset;
  TCheckBox CB_IncreaseTablesFontSize;
  TCheckBox CheckBox_ExpandEnvironmentVariables;
  TCheckBox CheckBox_MinimizeOnEventsStart;
  TCheckBox CheckBox_MinimizeOnProgramLaunch;
  TCheckBox CheckBox_MinimizeOnCloseClick;
  TCheckBox CheckBox_StartEventsOnProgramLaunch;
  TCheckBox CB_StopOnSleep;
  TCheckBox CB_StartOnWakeUp;
  TCheckBox CB_StartOnWakeUpOnlyIfWasRunning;
  TCheckBox CB_PreventSystemSleepWhileRunning;
  TCheckBox CB_KeepDisplayOnWhileRunning;
  TCheckBox CheckBox_EventStatusInTrayIconHint;
  TCheckBox CheckBox_EventDetailsInTrayIconHint;
  TCheckBox CB_DisableTrayMessages;
  TCheckBox CB_AppOnlyOneInstance;
  TCheckBox CB_HideTrayIcon;
  TSpeedButton SB_HideTrayIconWarning;
  TGroupBox GB_WebInterface;
  TCheckBox CB_WebInterfaceEnable;
  TLabel Label_WebInterfaceIP;
  TComboBox ComboBox_WebInterfaceIP;
  TLabel Label_WebInterfacePort;
  TEdit Edit_WebInterfacePort;
  TSpeedButton SB_WebInterfaceCheck;
  TLabel Label_WebInterfaceUsername;
  TEdit Edit_WebInterfaceUsername;
  TLabel Label_WebInterfacePassword;
  TEdit Edit_WebInterfacePassword;
  TCheckBox CB_WebInterfaceEnableHTTPS;
  TCheckBox CB_WebInterfaceAllowCmdExec;
  TLabel Label_WebInterfaceWarning;
  TLabel Label_WebInterfaceWarningText;
  TGroupBox GB_Protection;
  TCheckBox CB_ProtectionEnable;
  TLabel Label_ProtectionPassword;
  TEdit Edit_ProtectionPassword;
  TLabel Label_ProtectionPasswordRepeat;
  TEdit Edit_ProtectionPasswordRepeat;
  TLabel Label_ProtectionWarning;
  TLabel Label_ProtectionWarningText;
  TButton BitBtn_Save;
  TButton BitBtn_Cancel;

private:
  IAutorunEntries* FAutorun = nullptr;
};

// The program's options dialog, while it exists.
extern TForm_Options* Form_Options;
