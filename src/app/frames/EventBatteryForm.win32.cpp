#include "app/frames/EventBatteryForm.win32.h"

TForm_EventBattery::TForm_EventBattery() : TConfigFrame(ClassName) {
  Label_Trigger.Create({.Parent = this, .Name = "Label_Trigger", .Caption = "Trigger when conditions are met:"});
  CheckBox_BatteryLevel.Create(
      {.Parent = this, .Name = "CheckBox_BatteryLevel", .Caption = "Battery level:", .OnChange = [this] {
         CheckBox_BatteryLevelChange();
       }});
  SpinEdit_BatteryLevel.Create(
      {.Parent = this, .Name = "SpinEdit_BatteryLevel", .MinValue = INT32_MIN, .MaxValue = INT32_MAX, .Value = 5});
  Label_Percent.Create({.Parent = this, .Name = "Label_Percent", .Caption = "(%)"});
  Panel_BatteryLevelOptions.Create({.Parent = this, .Name = "Panel_BatteryLevelOptions"});
  RadioButton_Above.Create({.Parent = &Panel_BatteryLevelOptions,
                            .Group = &Group_BatteryLevel,
                            .Name = "RadioButton_Above",
                            .Caption = "Above"});
  RadioButton_Below.Create({.Parent = &Panel_BatteryLevelOptions,
                            .Group = &Group_BatteryLevel,
                            .Name = "RadioButton_Below",
                            .Caption = "Below"});
  CheckBox_PowerSupplyState.Create(
      {.Parent = this, .Name = "CheckBox_PowerSupplyState", .Caption = "Power supply state:", .OnChange = [this] {
         CheckBox_PowerSupplyStateChange();
       }});
  Panel_PowerSupplyStateOptions.Create({.Parent = this, .Name = "Panel_PowerSupplyStateOptions"});
  RadioButton_Online.Create({.Parent = &Panel_PowerSupplyStateOptions,
                             .Group = &Group_PowerSupplyState,
                             .Name = "RadioButton_Online",
                             .Caption = "Online"});
  RadioButton_Offline.Create({.Parent = &Panel_PowerSupplyStateOptions,
                              .Group = &Group_PowerSupplyState,
                              .Name = "RadioButton_Offline",
                              .Caption = "Offline"});

  FLevelRow.Add(CheckBox_BatteryLevel, {.Align = TAlign::Center})
      .Add(SpinEdit_BatteryLevel, {.Align = TAlign::Center, .MinWidth = 60})
      .Add(Label_Percent, {.Align = TAlign::Center});
  FLevelOptions.AddSpace(16).Add(RadioButton_Above).Add(RadioButton_Below);
  Panel_BatteryLevelOptions.SetLayout(&FLevelOptions);
  FSupplyOptions.Add(RadioButton_Online).Add(RadioButton_Offline);
  Panel_PowerSupplyStateOptions.SetLayout(&FSupplyOptions);
  FSupplyRow.Add(CheckBox_PowerSupplyState, {.Align = TAlign::Center})
      .Add(Panel_PowerSupplyStateOptions, {.Align = TAlign::Center});
  FLayout.Add(Label_Trigger).Add(FLevelRow, {.Align = TAlign::Start});
  FLayout.Add(Panel_BatteryLevelOptions, {.Align = TAlign::Start}).AddSpace(6);
  FLayout.Add(FSupplyRow, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::CheckBatteryLevel, CheckBox_BatteryLevel)
      .Add(&TConfig::BatteryLevelPercentage, SpinEdit_BatteryLevel)
      .Add(&TConfig::BatteryLevelBelow, Group_BatteryLevel, {false, true}, -1)
      .Add(&TConfig::CheckPowerSupplyState, CheckBox_PowerSupplyState)
      .Add(&TConfig::PowerSupplyStateOnline, Group_PowerSupplyState, {true, false}, -1);
  CheckBox_BatteryLevelChange();
  CheckBox_PowerSupplyStateChange();
}

void TForm_EventBattery::CheckBox_BatteryLevelChange() {
  Panel_BatteryLevelOptions.SetEnabled(CheckBox_BatteryLevel.Checked());
}

void TForm_EventBattery::CheckBox_PowerSupplyStateChange() {
  Panel_PowerSupplyStateOptions.SetEnabled(CheckBox_PowerSupplyState.Checked());
}
