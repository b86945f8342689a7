#include "app/frames/EventCountdownForm.win32.h"

#include "services/uWinUtils.h"

TForm_EventCountdown::TForm_EventCountdown() : TConfigFrame(ClassName) {
  Label_Hours.Create({.Parent = this, .Name = "Label_Hours", .Caption = "Hours:"});
  Label_Minutes.Create({.Parent = this, .Name = "Label_Minutes", .Caption = "Minutes:"});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "Seconds:"});
  SpinEdit_Hours.Create({.Parent = this, .Name = "SpinEdit_Hours", .MaxValue = 9999});
  Label_Separator1.Create({.Parent = this, .Name = "Label_Separator1", .Caption = " : "});
  SpinEdit_Minutes.Create({.Parent = this, .Name = "SpinEdit_Minutes", .MaxValue = 9999});
  Label_Separator2.Create({.Parent = this, .Name = "Label_Separator2", .Caption = " : "});
  SpinEdit_Seconds.Create({.Parent = this, .Name = "SpinEdit_Seconds", .MaxValue = 9999});
  FGrid.Add(Label_Hours, 0, 0).Add(Label_Minutes, 0, 2).Add(Label_Seconds, 0, 4);
  FGrid.Add(SpinEdit_Hours, 1, 0).Add(Label_Separator1, 1, 1).Add(SpinEdit_Minutes, 1, 2);
  FGrid.Add(Label_Separator2, 1, 3).Add(SpinEdit_Seconds, 1, 4);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add<int32_t>(
      &TConfig::Time,
      [this](int32_t time) {
        int32_t hours, minutes, seconds;
        SecondsToHMS(time, hours, minutes, seconds);
        SpinEdit_Hours.SetValue(hours);
        SpinEdit_Minutes.SetValue(minutes);
        SpinEdit_Seconds.SetValue(seconds);
      },
      [this] { return HMSToSeconds(SpinEdit_Hours.Value(), SpinEdit_Minutes.Value(), SpinEdit_Seconds.Value()); });
}
