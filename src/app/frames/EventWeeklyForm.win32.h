// The weekly event's frame: the time of day and the days of the week.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "app/frames/uTimeOfDayControls.win32.h"
#include "items/events/uEventWeekly.h"

class TForm_EventWeekly : public TConfigFrame<TZeEventWeekly> {
public:
  static constexpr const char* ClassName = "TForm_EventWeekly";
  TForm_EventWeekly();

  TTimeOfDayControls TimeOfDay;
  // Monday to Sunday.
  TCheckBox CheckBox_Monday, CheckBox_Tuesday, CheckBox_Wednesday, CheckBox_Thursday, CheckBox_Friday,
      CheckBox_Saturday, CheckBox_Sunday;

private:
  TGrid FDays{2, 16};
  TBox FLayout{TBox::TDirection::Column, 8, 4};
};
