// The port event's frame: the host and port, the check interval and connect time-out, and how
// many results in a row of which state trigger it.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventPort.h"

class TForm_EventPort : public TConfigFrame<TZeEventPort> {
public:
  static constexpr const char* ClassName = "TForm_EventPort";
  TForm_EventPort();

  TLabel Label_Host;
  TEdit Edit_Host;
  TLabel Label_Port;
  TSpinEdit SpinEdit_Port;
  TLabel Label_CheckInterval;
  TSpinEdit SpinEdit_CheckInterval;
  TLabel Label_CheckIntervalUnit;
  TLabel Label_ConnectTimeout;
  TSpinEdit SpinEdit_ConnectTimeout;
  TLabel Label_ConnectTimeoutUnit;
  TLabel Label_TriggerCount;
  TSpinEdit SpinEdit_TriggerCount;
  TLabel Label_TriggerWhen;
  TRadioGroup Group_Trigger;
  TRadioButton RadioButton_Closed, RadioButton_Open;

private:
  TGrid FAddress{2, 4};
  TGrid FGrid{3, 4};
  TBox FTrigger{TBox::TDirection::Row, 8};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
