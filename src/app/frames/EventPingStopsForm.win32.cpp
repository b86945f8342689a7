/*
 * Edits when a ping check triggers: the host, the awaited state, how long it must last and the
 * interval between pings. Everything happens in the constructor, which creates the controls,
 * arranges them and then binds each input to a field of the settings record. Loading and saving
 * are inherited and go through these bindings, so a new input needs its own Fields entry to be
 * stored.
 */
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
  RadioButton_Responding.Create(
      {.Parent = this, .Group = &Group_Trigger, .Name = "RadioButton_Responding", .Caption = "Responding for a period:"});
  // The range is one second to one day. A stored 100000 lies above it, yet is written back as
  // 100000 as long as the box still reads what it read after loading.
  SpinEdit_TriggerPeriod.Create(
      {.Parent = this, .Name = "SpinEdit_TriggerPeriod", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_TriggerPeriodUnit.Create({.Parent = this, .Name = "Label_TriggerPeriodUnit", .Caption = "(s)"});
  Label_PingInterval.Create({.Parent = this, .Name = "Label_PingInterval", .Caption = "Ping interval:"});
  SpinEdit_PingInterval.Create(
      {.Parent = this, .Name = "SpinEdit_PingInterval", .MinValue = 1, .MaxValue = 86400, .Value = 2});
  Label_PingIntervalUnit.Create({.Parent = this, .Name = "Label_PingIntervalUnit", .Caption = "(s)"});

  FGrid.Add(Label_TriggerWhen, 0, 0, {.Align = TAlign::Start});
  FGrid.Add(RadioButton_NotResponding, 1, 0, {.Align = TAlign::Start})
      .Add(SpinEdit_TriggerPeriod, 1, 1)
      .Add(Label_TriggerPeriodUnit, 1, 2, {.Align = TAlign::Start});
  // This row has no number box of its own: the one beside the first button serves both choices,
  // since the record has a single TriggerPeriod.
  FGrid.Add(RadioButton_Responding, 2, 0, {.Align = TAlign::Start});
  FGrid.Add(Label_PingInterval, 3, 0, {.Align = TAlign::Start})
      .Add(SpinEdit_PingInterval, 3, 1)
      .Add(Label_PingIntervalUnit, 3, 2, {.Align = TAlign::Start});
  FLayout.Add(Label_Host).Add(Edit_Host).AddSpace(4).Add(FGrid, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Address, Edit_Host);
  // Every value but answering shows as awaiting silence.
  Fields.Add(&TConfig::TriggerType, Group_Trigger, {TPingTrigger::pngNotResponding, TPingTrigger::pngResponding}, 0);
  Fields.Add(&TConfig::TriggerPeriod, SpinEdit_TriggerPeriod);
  Fields.Add(&TConfig::PingInterval, SpinEdit_PingInterval);
}
