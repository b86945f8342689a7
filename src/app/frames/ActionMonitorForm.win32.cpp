#include "app/frames/ActionMonitorForm.win32.h"

TForm_ActionMonitor::TForm_ActionMonitor() : TConfigFrame(ClassName) {
  RadioButton_TurnOff.Create(
      {.Parent = this, .Group = &Group_Action, .Name = "RadioButton_TurnOff", .Caption = "Turn Off", .Checked = true});
  RadioButton_TurnOn.Create(
      {.Parent = this, .Group = &Group_Action, .Name = "RadioButton_TurnOn", .Caption = "Turn On"});
  FLayout.Add(RadioButton_TurnOff).Add(RadioButton_TurnOn);
  SetLayout(&FLayout);
  // Every value but turning on shows as turning off.
  Fields.Add(&TConfig::Action, Group_Action, {TMonitorAction::maTurnOff, TMonitorAction::maTurnOn}, 0);
}
