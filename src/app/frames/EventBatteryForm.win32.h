// The battery event's frame: the charge condition with its percentage and direction, and the
// mains condition; each condition's options are usable only while its box is ticked.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventBattery.h"

class TForm_EventBattery : public TConfigFrame<TZeEventBattery> {
public:
  static constexpr const char* ClassName = "TForm_EventBattery";
  TForm_EventBattery();

  TLabel Label_Trigger;
  TCheckBox CheckBox_BatteryLevel;
  TSpinEdit SpinEdit_BatteryLevel;
  TLabel Label_Percent;
  TPanel Panel_BatteryLevelOptions;
  TRadioGroup Group_BatteryLevel;
  TRadioButton RadioButton_Above, RadioButton_Below;
  TCheckBox CheckBox_PowerSupplyState;
  TPanel Panel_PowerSupplyStateOptions;
  TRadioGroup Group_PowerSupplyState;
  TRadioButton RadioButton_Online, RadioButton_Offline;

private:
  // Each runs on every change of its box, also when LoadFrom changes it.
  void CheckBox_BatteryLevelChange();
  void CheckBox_PowerSupplyStateChange();

  TBox FLevelRow{TBox::TDirection::Row, 6};
  TBox FLevelOptions{TBox::TDirection::Row, 12};
  TBox FSupplyRow{TBox::TDirection::Row, 12};
  TBox FSupplyOptions{TBox::TDirection::Row, 12};
  TBox FLayout{TBox::TDirection::Column, 6, 4};
};
