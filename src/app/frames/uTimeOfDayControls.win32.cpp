#include "app/frames/uTimeOfDayControls.win32.h"

#include "lib/DateUtils.h"
#include "services/uLocalClock.h"

void TTimeOfDayControls::Create(TWnd* parent) {
  Label_Hours.Create({.Parent = parent, .Name = "Label_Hours", .Caption = "Hours:"});
  Label_Minutes.Create({.Parent = parent, .Name = "Label_Minutes", .Caption = "Minutes:"});
  Label_Seconds.Create({.Parent = parent, .Name = "Label_Seconds", .Caption = "Seconds:"});
  SpinEdit_Hours.Create({.Parent = parent, .Name = "SpinEdit_Hours", .MaxValue = 23});
  Label_Separator1.Create({.Parent = parent, .Name = "Label_Separator1", .Caption = " : "});
  SpinEdit_Minutes.Create({.Parent = parent, .Name = "SpinEdit_Minutes", .MaxValue = 59});
  Label_Separator2.Create({.Parent = parent, .Name = "Label_Separator2", .Caption = " : "});
  SpinEdit_Seconds.Create({.Parent = parent, .Name = "SpinEdit_Seconds", .MaxValue = 59});
  Button_Now.Create(
      {.Parent = parent, .Name = "Button_Now", .Caption = "Now", .OnClick = [this] { Button_NowClick(); }});
  FGrid.Add(Label_Hours, 0, 0).Add(Label_Minutes, 0, 2).Add(Label_Seconds, 0, 4);
  FGrid.Add(SpinEdit_Hours, 1, 0).Add(Label_Separator1, 1, 1).Add(SpinEdit_Minutes, 1, 2);
  FGrid.Add(Label_Separator2, 1, 3).Add(SpinEdit_Seconds, 1, 4);
  // Below the seconds: the frames are too narrow for four controls in one row.
  FGrid.Add(Button_Now, 2, 4);
}

// The date and the milliseconds are dropped: 06:30:15.400 shows as 6, 30 and 15, and Read makes
// 06:30:15.000 of it.
void TTimeOfDayControls::Show(TDateTime time) {
  int hour, minute, second, millisecond;
  DecodeTime(time, hour, minute, second, millisecond);
  SpinEdit_Hours.SetValue(hour);
  SpinEdit_Minutes.SetValue(minute);
  SpinEdit_Seconds.SetValue(second);
}

TDateTime TTimeOfDayControls::Read() {
  TDateTime time = 0;
  TryEncodeTime(SpinEdit_Hours.Value(), SpinEdit_Minutes.Value(), SpinEdit_Seconds.Value(), 0, time);
  return time;
}

// Changes the boxes only; the record gets the time when the field is next read.
void TTimeOfDayControls::Button_NowClick() { Show(Now()); }
