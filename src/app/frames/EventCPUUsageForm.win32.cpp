#include "app/frames/EventCPUUsageForm.win32.h"

#include <climits>

TForm_EventCPUUsage::TForm_EventCPUUsage() : TConfigFrame(ClassName) {
  Label_Trigger.Create({.Parent = this, .Name = "Label_Trigger", .Caption = "Trigger when usage:"});
  RB_Below.Create({.Parent = this, .Group = &Group_Direction, .Name = "RB_Below", .Caption = "Below", .Checked = true});
  RB_Above.Create({.Parent = this, .Group = &Group_Direction, .Name = "RB_Above", .Caption = "Above"});
  Label_TargetUsage.Create({.Parent = this, .Name = "Label_TargetUsage", .Caption = "Target usage:"});
  SpinEdit_TargetUsage.Create(
      {.Parent = this, .Name = "SpinEdit_TargetUsage", .MinValue = INT32_MIN + 1, .MaxValue = INT32_MAX, .Value = 5});
  Label_Percent.Create({.Parent = this, .Name = "Label_Percent", .Caption = "(%)"});
  Label_Duration.Create({.Parent = this, .Name = "Label_Duration", .Caption = "For the duration of:"});
  SpinEdit_Duration.Create(
      {.Parent = this, .Name = "SpinEdit_Duration", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  CheckBox_UseAverage.Create({.Parent = this, .Name = "CheckBox_UseAverage", .Caption = "Use an average measurement"});
  FGrid.Add(Label_Trigger, 0, 0).Add(RB_Below, 0, 1).Add(RB_Above, 0, 2);
  FGrid.Add(Label_TargetUsage, 1, 0).Add(SpinEdit_TargetUsage, 1, 1).Add(Label_Percent, 1, 2);
  FGrid.Add(Label_Duration, 2, 0).Add(SpinEdit_Duration, 2, 1).Add(Label_Seconds, 2, 2);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).Add(CheckBox_UseAverage).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Direction, Group_Direction, std::vector<bool>{false, true}, 0);
  Fields.Add(&TConfig::Usage, SpinEdit_TargetUsage);
  Fields.Add(&TConfig::Seconds, SpinEdit_Duration);
  Fields.Add(&TConfig::UseAverage, CheckBox_UseAverage);
}
