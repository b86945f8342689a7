/*
 * Splits a number of seconds over three spin edits and joins them again. Create makes the controls
 * and arranges them in the grid, so it has to run before Show and Read. Between those two the
 * boxes alone hold the value; no field keeps the seconds.
 */
#include "app/frames/uDurationEdits.win32.h"

#include "services/uWinUtils.h"

void TDurationEdits::Create(TWnd* parent) {
  Label_Hours.Create({.Parent = parent, .Name = "Label_Hours", .Caption = "Hours:"});
  Label_Minutes.Create({.Parent = parent, .Name = "Label_Minutes", .Caption = "Minutes:"});
  Label_Seconds.Create({.Parent = parent, .Name = "Label_Seconds", .Caption = "Seconds:"});
  SpinEdit_Hours.Create({.Parent = parent, .Name = "SpinEdit_Hours", .MaxValue = 9999});
  Label_Separator1.Create({.Parent = parent, .Name = "Label_Separator1", .Caption = " : "});
  // Minutes and seconds go past 59 so that 90 minutes can be entered as they are; with 9999 in all
  // three boxes the total is 36,606,339 seconds, which still fits int32_t.
  SpinEdit_Minutes.Create({.Parent = parent, .Name = "SpinEdit_Minutes", .MaxValue = 9999});
  Label_Separator2.Create({.Parent = parent, .Name = "Label_Separator2", .Caption = " : "});
  SpinEdit_Seconds.Create({.Parent = parent, .Name = "SpinEdit_Seconds", .MaxValue = 9999});
  FGrid.Add(Label_Hours, 0, 0).Add(Label_Minutes, 0, 2).Add(Label_Seconds, 0, 4);
  FGrid.Add(SpinEdit_Hours, 1, 0).Add(Label_Separator1, 1, 1).Add(SpinEdit_Minutes, 1, 2);
  FGrid.Add(Label_Separator2, 1, 3).Add(SpinEdit_Seconds, 1, 4);
}

void TDurationEdits::Show(int32_t seconds) {
  int32_t hours, minutes, secs;
  SecondsToHMS(seconds, hours, minutes, secs);
  SpinEdit_Hours.SetValue(hours);
  SpinEdit_Minutes.SetValue(minutes);
  SpinEdit_Seconds.SetValue(secs);
}

int32_t TDurationEdits::Read() {
  return HMSToSeconds(SpinEdit_Hours.Value(), SpinEdit_Minutes.Value(), SpinEdit_Seconds.Value());
}
