#include "app/frames/EventHardDiskUsageForm.win32.h"

#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "services/uPerformanceCounters.h"
#include "services/uWinVersion.h"

namespace {

constexpr TResourceString sconfirmenableperformancecounters{
    "eventharddiskusageform.sconfirmenableperformancecounters",
    "Performance counters that are required for this event to work are currently disabled!\r\n\r\n"
    "Enable performance counters?\r\n\r\n"
    "* You may need administrative permissions for this operation!\r\n"
    "* A reboot may be required for changes to take effect!"};

}  // namespace

TForm_EventHardDiskUsage::TForm_EventHardDiskUsage() : TConfigFrame(ClassName) {
  Label_Usage.Create({.Parent = this, .Name = "Label_Usage", .Caption = "Usage goes below:"});
  SpinEdit_Usage.Create({.Parent = this, .Name = "SpinEdit_Usage", .MinValue = 1, .MaxValue = 999999, .Value = 1024});
  Label_KBps.Create({.Parent = this, .Name = "Label_KBps", .Caption = "(KB/s)"});
  Label_Duration.Create({.Parent = this, .Name = "Label_Duration", .Caption = "For the duration of:"});
  SpinEdit_Duration.Create(
      {.Parent = this, .Name = "SpinEdit_Duration", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  Label_Transfer.Create({.Parent = this, .Name = "Label_Transfer", .Caption = "Transfer:"});
  RB_Total.Create({.Parent = this, .Group = &Group_Direction, .Name = "RB_Total", .Caption = "Total", .Checked = true});
  RB_Read.Create({.Parent = this, .Group = &Group_Direction, .Name = "RB_Read", .Caption = "Read"});
  RB_Write.Create({.Parent = this, .Group = &Group_Direction, .Name = "RB_Write", .Caption = "Write"});
  CheckBox_UseAverage.Create({.Parent = this, .Name = "CheckBox_UseAverage", .Caption = "Use an average measurement"});
  Label_WarningWinVersion.Create({.Parent = this,
                                  .Name = "Label_WarningWinVersion",
                                  .Caption = "Note: This event is supported only on Windows XP and later versions!",
                                  .WordWrap = true});
  BB_PerfCountersWarning.Create({.Parent = this, .Name = "BB_PerfCountersWarning", .Caption = "!", .OnClick = [this] {
                                   BB_PerfCountersWarningClick();
                                 }});
  FGrid.Add(Label_Usage, 0, 0).Add(SpinEdit_Usage, 0, 1).Add(Label_KBps, 0, 2);
  FGrid.Add(Label_Duration, 1, 0).Add(SpinEdit_Duration, 1, 1).Add(Label_Seconds, 1, 2);
  FTransferRow.Add(Label_Transfer, {.Align = TAlign::Center}).Add(RB_Total).Add(RB_Read).Add(RB_Write);
  FWarningRow.Add(Label_WarningWinVersion, {.Stretch = 1, .Align = TAlign::Center})
      .Add(BB_PerfCountersWarning, {.MinWidth = 24});
  FLayout.Add(FGrid, {.Align = TAlign::Start}).Add(FTransferRow, {.Align = TAlign::Start}).Add(CheckBox_UseAverage);
  FLayout.Add(FWarningRow).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::Usage, SpinEdit_Usage);
  Fields.Add(&TConfig::Seconds, SpinEdit_Duration);
  Fields.Add(&TConfig::Direction, Group_Direction,
             {TDiskDirection::ddTotal, TDiskDirection::ddRead, TDiskDirection::ddWrite}, 0);
  Fields.Add(&TConfig::UseAverage, CheckBox_UseAverage);
}

void TForm_EventHardDiskUsage::VisibilityChanged(bool hidden) {
  // Hiding the frame needs no test; showing it repeats the test, since the counters can be
  // switched on or off while the program runs.
  if (!hidden) CheckPerformanceCounters();
}

void TForm_EventHardDiskUsage::CheckPerformanceCounters() {
  // Has no initial value because both ways out of the try block below set it: the normal return
  // with the answer, the handler with true.
  bool disabled;
  std::string error;
  try {
    disabled = PerformanceCountersDisabled({"PerfDisk"});
  } catch (const Exception& e) {
    // A failed query counts as disabled, so the user still gets the button. The message is kept
    // for later, so that the controls are brought up to date before a dialog opens.
    disabled = true;
    error = e.Message();
  }
  BB_PerfCountersWarning.SetVisible(disabled);
  // The color is set here and not reset, which is enough because the Windows version does not
  // change while the program runs.
  if (GetWindowsVersion() < wvWinXP) Label_WarningWinVersion.SetTextColor(RGB(255, 0, 0));
  if (!error.empty()) MessageDlg(error, TMsgDlgType::mtError, mbOK);
}

void TForm_EventHardDiskUsage::BB_PerfCountersWarningClick() {
  // No, Cancel and closing the question change nothing. After Yes the button is not updated here;
  // it stays until the next showing of the frame repeats the test, which fits the note that a
  // reboot may be needed.
  if (MessageDlg(sconfirmenableperformancecounters.Str(), TMsgDlgType::mtWarning, mbYes | mbNo | mbCancel) == mrYes)
    EnablePerformanceCounters({"PerfDisk"});
}
