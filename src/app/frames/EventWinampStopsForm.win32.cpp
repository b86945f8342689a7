/*
 * Edits a single number, the seconds between two checks, which the constructor binds to the
 * settings record for the base class to load and save.
 */
#include "app/frames/EventWinampStopsForm.win32.h"

TForm_EventWinampStops::TForm_EventWinampStops() : TConfigFrame(ClassName) {
  Label_CheckInterval.Create({.Parent = this, .Name = "Label_CheckInterval", .Caption = "Check every:"});
  // Zero is excluded, and the maximum is one day.
  SpinEdit_CheckInterval.Create(
      {.Parent = this, .Name = "SpinEdit_CheckInterval", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  FGrid.Add(Label_CheckInterval, 0, 0).Add(SpinEdit_CheckInterval, 0, 1).Add(Label_Seconds, 0, 2);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Seconds, SpinEdit_CheckInterval);
}
