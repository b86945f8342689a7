// The countdown event's frame: its time as hours, minutes and seconds.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "app/frames/uDurationEdits.win32.h"
#include "items/events/uEventCountdown.h"

class TForm_EventCountdown : public TConfigFrame<TZeEventCountdown> {
public:
  static constexpr const char* ClassName = "TForm_EventCountdown";
  TForm_EventCountdown();

  TDurationEdits Time;

private:
  TBox FLayout{TBox::TDirection::Column, 0, 4};
};
