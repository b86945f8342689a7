// The CPU usage event's frame: above or below a limit, for a number of seconds, optionally on
// the average.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventCPUUsage.h"

class TForm_EventCPUUsage : public TConfigFrame<TZeEventCPUUsage> {
public:
  static constexpr const char* ClassName = "TForm_EventCPUUsage";
  TForm_EventCPUUsage();

  TLabel Label_Trigger;
  TRadioGroup Group_Direction;
  TRadioButton RB_Below, RB_Above;
  TLabel Label_TargetUsage;
  TSpinEdit SpinEdit_TargetUsage;
  TLabel Label_Percent;
  TLabel Label_Duration;
  TSpinEdit SpinEdit_Duration;
  TLabel Label_Seconds;
  TCheckBox CheckBox_UseAverage;

private:
  TGrid FGrid{4, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 8};
};
