#include "app/frames/EventPingStopsForm.win32.h"

TForm_EventPingStops::TForm_EventPingStops() : TConfigFrame(ClassName) {
  Label_Host.Create({.Parent = this, .Name = "Label_Host", .Caption = "Host name or IP address:"});
  Edit_Host.Create({.Parent = this, .Name = "Edit_Host"});
  Label_TriggerWhen.Create({.Parent = this, .Name = "Label_TriggerWhen", .Caption = "Trigger when:"});
  RadioButton_NotResponding.Create({.Parent = this,
                                    .Group = &Group_Trigger,
                                    .Name = "RadioButton_NotResponding",
                                    .Caption = "Not responding for a period:",
                                    .Checked = true});
  RadioButton_Responding.Create({.Parent = this,
                                 .Group = &Group_Trigger,
                                 .Name = "RadioButton_Responding",
                                 .Caption = "Responding for a period:"});
  SpinEdit_TriggerPeriod.Create(
      {.Parent = this, .Name = "SpinEdit_TriggerPeriod", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_TriggerPeriodUnit.Create({.Parent = this, .Name = "Label_TriggerPeriodUnit", .Caption = "(s)"});
  Label_PingInterval.Create({.Parent = this, .Name = "Label_PingInterval", .Caption = "Ping interval:"});
  SpinEdit_PingInterval.Create(
      {.Parent = this, .Name = "SpinEdit_PingInterval", .MinValue = 1, .MaxValue = 86400, .Value = 2});
  Label_PingIntervalUnit.Create({.Parent = this, .Name = "Label_PingIntervalUnit", .Caption = "(s)"});

  // One period for both conditions: its box stands beside the pair of them.
  FConditions.Add(RadioButton_NotResponding, {.Align = TAlign::Start})
      .Add(RadioButton_Responding, {.Align = TAlign::Start});
  FTriggerRow.Add(FConditions)
      .Add(SpinEdit_TriggerPeriod, {.Align = TAlign::Center})
      .Add(Label_TriggerPeriodUnit, {.Align = TAlign::Center});
  FIntervalRow.Add(Label_PingInterval, {.Align = TAlign::Center})
      .Add(SpinEdit_PingInterval, {.Align = TAlign::Center})
      .Add(Label_PingIntervalUnit, {.Align = TAlign::Center});
  FLayout.Add(Label_Host).Add(Edit_Host).AddSpace(4).Add(Label_TriggerWhen);
  FLayout.Add(FTriggerRow, {.Align = TAlign::Start})
      .AddSpace(4)
      .Add(FIntervalRow, {.Align = TAlign::Start})
      .AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Address, Edit_Host);
  // Every value but answering shows as awaiting silence.
  Fields.Add(&TConfig::TriggerType, Group_Trigger, {TPingTrigger::pngNotResponding, TPingTrigger::pngResponding}, 0);
  Fields.Add(&TConfig::TriggerPeriod, SpinEdit_TriggerPeriod);
  Fields.Add(&TConfig::PingInterval, SpinEdit_PingInterval);
}
