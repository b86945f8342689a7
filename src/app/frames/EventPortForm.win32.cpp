#include "app/frames/EventPortForm.win32.h"

TForm_EventPort::TForm_EventPort() : TConfigFrame(ClassName) {
  Label_Host.Create({.Parent = this, .Name = "Label_Host", .Caption = "Host name or IP address:"});
  Edit_Host.Create({.Parent = this, .Name = "Edit_Host"});
  Label_Port.Create({.Parent = this, .Name = "Label_Port", .Caption = "Port:"});
  SpinEdit_Port.Create({.Parent = this, .Name = "SpinEdit_Port", .MinValue = 0, .MaxValue = 65535, .Value = 80});
  Label_CheckInterval.Create({.Parent = this, .Name = "Label_CheckInterval", .Caption = "Check interval:"});
  SpinEdit_CheckInterval.Create(
      {.Parent = this, .Name = "SpinEdit_CheckInterval", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_CheckIntervalUnit.Create({.Parent = this, .Name = "Label_CheckIntervalUnit", .Caption = "(s)"});
  Label_ConnectTimeout.Create({.Parent = this, .Name = "Label_ConnectTimeout", .Caption = "Connect timeout:"});
  SpinEdit_ConnectTimeout.Create(
      {.Parent = this, .Name = "SpinEdit_ConnectTimeout", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_ConnectTimeoutUnit.Create({.Parent = this, .Name = "Label_ConnectTimeoutUnit", .Caption = "(s)"});
  Label_TriggerCount.Create({.Parent = this, .Name = "Label_TriggerCount", .Caption = "Trigger count:"});
  SpinEdit_TriggerCount.Create(
      {.Parent = this, .Name = "SpinEdit_TriggerCount", .MinValue = 1, .MaxValue = 999999, .Value = 1});
  Label_TriggerWhen.Create({.Parent = this, .Name = "Label_TriggerWhen", .Caption = "Trigger when:"});
  RadioButton_Closed.Create({.Parent = this,
                             .Group = &Group_Trigger,
                             .Name = "RadioButton_Closed",
                             .Caption = "Port closed",
                             .Checked = true});
  RadioButton_Open.Create(
      {.Parent = this, .Group = &Group_Trigger, .Name = "RadioButton_Open", .Caption = "Port open"});

  FAddress.SetColumnStretch(0, 1);
  FAddress.Add(Label_Host, 0, 0, {.Align = TAlign::Start}).Add(Label_Port, 0, 1, {.Align = TAlign::Start});
  FAddress.Add(Edit_Host, 1, 0).Add(SpinEdit_Port, 1, 1);
  FGrid.Add(Label_CheckInterval, 0, 0, {.Align = TAlign::Start})
      .Add(SpinEdit_CheckInterval, 0, 1)
      .Add(Label_CheckIntervalUnit, 0, 2, {.Align = TAlign::Start});
  FGrid.Add(Label_ConnectTimeout, 1, 0, {.Align = TAlign::Start})
      .Add(SpinEdit_ConnectTimeout, 1, 1)
      .Add(Label_ConnectTimeoutUnit, 1, 2, {.Align = TAlign::Start});
  FGrid.Add(Label_TriggerCount, 2, 0, {.Align = TAlign::Start}).Add(SpinEdit_TriggerCount, 2, 1);
  FTrigger.Add(Label_TriggerWhen, {.Align = TAlign::Center}).Add(RadioButton_Closed).Add(RadioButton_Open);
  FLayout.Add(FAddress).AddSpace(4).Add(FGrid, {.Align = TAlign::Start}).Add(FTrigger, {.Align = TAlign::Start});
  FLayout.AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Host, Edit_Host);
  Fields.Add<uint16_t>(
      &TConfig::Port, [this](uint16_t port) { SpinEdit_Port.SetValue(port); },
      [this] { return static_cast<uint16_t>(SpinEdit_Port.Value()); });
  Fields.Add(&TConfig::ConnectTimeout, SpinEdit_ConnectTimeout);
  Fields.Add(&TConfig::CheckInterval, SpinEdit_CheckInterval);
  Fields.Add(&TConfig::TriggerCount, SpinEdit_TriggerCount);
  Fields.Add(&TConfig::TriggerType, Group_Trigger, {TPortTrigger::prtClosed, TPortTrigger::prtOpen}, 0);
}
