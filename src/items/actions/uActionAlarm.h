// The alarm action: a dialog with a clock that stays on top of every window and rings until the
// user closes it. It has no settings.
#pragma once
#include "core/uPlannerActions.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_alarm{"uplanneractions.name_action_alarm", "Alarm"};

// The dialog as the alarm action sees it. The program installs its alarm form; tests install a
// fake.
class IAlarmActionDialog {
public:
  virtual ~IAlarmActionDialog() = default;
  // Creates the dialog without owner, shows it modally and frees it (also when showing raises);
  // returns once the user closed it.
  virtual void ShowAlarmDialog() = 0;
};

// Raises std::logic_error when none is installed.
IAlarmActionDialog& AlarmActionDialog();
// Installs the dialog (not owned) and returns the one it replaces; nullptr uninstalls.
IAlarmActionDialog* SetAlarmActionDialog(IAlarmActionDialog* dialog);

class TZeActionAlarm : public TZeActionObject {
protected:
  // Returns once the dialog is closed; always true.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
