// The message action: a countdown dialog in which the user lets the remaining actions run, cancels
// them, restarts monitoring or closes the program.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"

// What the message action hands its dialog.
struct TMessageDialogOptions {
  std::string Text;
  int32_t Seconds = 0;  // the time-out, as the action's settings hold it
  bool DisableCancel = false;
  bool DisableRestart = false;
  bool DisableExit = false;
  bool StayOnTop = false;  // on top of every window of the system
};

// The user's choice in the dialog.
enum TMessageChoice : uint8_t {
  mcTimedOut,  // the time ran out, or the dialog was closed by its caption button
  mcCancel,    // cancel the remaining actions (also Esc)
  mcContinue,  // OK: go on with the next action
  mcRestart,   // restart monitoring
  mcExit,      // close the program
};

// The dialog as the message action sees it. The program installs its message form; tests install
// a fake.
class IMessageActionDialog {
public:
  virtual ~IMessageActionDialog() = default;
  // Creates the dialog without owner, sets it up with the options, shows it modally, frees it
  // (also when showing raises) and returns its choice, a TMessageChoice.
  virtual uint8_t ShowMessageDialog(const TMessageDialogOptions& options) = 0;
};

// Raises std::logic_error when none is installed.
IMessageActionDialog& MessageActionDialog();
// Installs the dialog (not owned) and returns the one it replaces; nullptr uninstalls.
IMessageActionDialog* SetMessageActionDialog(IMessageActionDialog* dialog);

struct TMessageConfig {
  std::string Text;
  int32_t Seconds = 10;  // the dialog's time-out
  bool MinimizeAllWindows = false;
  bool DisableCancel = false;
  bool DisableRestart = false;
  bool DisableExit = false;
  bool StayOnTop = false;
};

class TZeActionMessage : public TZeConfigAction<TMessageConfig> {
public:
  // Message "<text, at most 20 characters>" for <time>, then the options set.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Asks the planner to stop, restart or close the program by the user's choice; always true.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
