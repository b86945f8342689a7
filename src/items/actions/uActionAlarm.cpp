#include "items/actions/uActionAlarm.h"

#include <stdexcept>

#include "lib/ResourceStrings.h"

namespace {

IAlarmActionDialog* installedDialog = nullptr;

}  // namespace

IAlarmActionDialog& AlarmActionDialog() {
  if (!installedDialog) throw std::logic_error("No alarm dialog is installed");
  return *installedDialog;
}

IAlarmActionDialog* SetAlarmActionDialog(IAlarmActionDialog* dialog) {
  IAlarmActionDialog* previous = installedDialog;
  installedDialog = dialog;
  return previous;
}

bool TZeActionAlarm::Execute(TActionRequest&) {
  AlarmActionDialog().ShowAlarmDialog();
  return true;
}

void TZeActionAlarm::InitNames() {
  FID = "Alarm";
  FName = name_action_alarm;
}
