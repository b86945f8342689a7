// The ping event's frame: the host, whether silence or answers are awaited and for how long, and
// the ping interval.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventPingStops.h"

class TForm_EventPingStops : public TConfigFrame<TZeEventPingStops> {
public:
  static constexpr const char* ClassName = "TForm_EventPingStops";
  TForm_EventPingStops();

  TLabel Label_Host;
  TEdit Edit_Host;
  TLabel Label_TriggerWhen;
  TRadioGroup Group_Trigger;
  TRadioButton RadioButton_NotResponding, RadioButton_Responding;
  TSpinEdit SpinEdit_TriggerPeriod;
  TLabel Label_TriggerPeriodUnit;
  TLabel Label_PingInterval;
  TSpinEdit SpinEdit_PingInterval;
  TLabel Label_PingIntervalUnit;

private:
  TBox FConditions{TBox::TDirection::Column, 4};
  TBox FTriggerRow{TBox::TDirection::Row, 6};
  TBox FIntervalRow{TBox::TDirection::Row, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
