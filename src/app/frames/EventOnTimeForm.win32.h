// The on-time event's frame: the time of day, and the day when a specific one is chosen.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "app/frames/uTimeOfDayControls.win32.h"
#include "items/events/uEventOnTime.h"

class TForm_EventOnTime : public TConfigFrame<TZeEventOnTime>, public IPlannerFrameVisibility {
public:
  static constexpr const char* ClassName = "TForm_EventOnTime";
  // The picker starts at today.
  TForm_EventOnTime();

  // Showing the frame applies the enabling rule.
  void VisibilityChanged(bool hidden) override;

  TTimeOfDayControls TimeOfDay;
  TCheckBox CheckBox_Date;
  TDateTimePicker DateTimePicker;

private:
  // The picker is enabled exactly while the box is ticked.
  void CheckBox_DateClick();

  TBox FLayout{TBox::TDirection::Column, 6, 4};
};
