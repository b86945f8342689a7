// The countdown event's frame: its time as hours, minutes and seconds.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventCountdown.h"

class TForm_EventCountdown : public TConfigFrame<TZeEventCountdown> {
public:
  static constexpr const char* ClassName = "TForm_EventCountdown";
  TForm_EventCountdown();

  TLabel Label_Hours, Label_Minutes, Label_Seconds;
  TSpinEdit SpinEdit_Hours;
  TLabel Label_Separator1;
  TSpinEdit SpinEdit_Minutes;
  TLabel Label_Separator2;
  TSpinEdit SpinEdit_Seconds;

private:
  TGrid FGrid{5, 4};
  TBox FLayout{TBox::TDirection::Column, 0, 4};
};
