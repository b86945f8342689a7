// The hard-disk usage event's frame: a limit, a number of seconds, the transfers to measure, the
// average, and a warning button while the disk performance counters are switched off.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventHardDiskUsage.h"

class TForm_EventHardDiskUsage : public TConfigFrame<TZeEventHardDiskUsage>, public IPlannerFrameVisibility {
public:
  static constexpr const char* ClassName = "TForm_EventHardDiskUsage";
  TForm_EventHardDiskUsage();

  // Before the frame is shown: tests the counters again.
  void VisibilityChanged(bool hidden) override;

  TLabel Label_Usage;
  TSpinEdit SpinEdit_Usage;
  TLabel Label_KBps;
  TLabel Label_Duration;
  TSpinEdit SpinEdit_Duration;
  TLabel Label_Seconds;
  TLabel Label_Transfer;
  TRadioGroup Group_Direction;
  TRadioButton RB_Total, RB_Read, RB_Write;
  TCheckBox CheckBox_UseAverage;
  TLabel Label_WarningWinVersion;
  TButton BB_PerfCountersWarning;

private:
  // Shows the warning button exactly while the counters are off (or cannot be asked about).
  void CheckPerformanceCounters();
  // Offers to switch the counters on; errors of the switch reach the caller.
  void BB_PerfCountersWarningClick();

  TGrid FGrid{3, 6};
  TBox FTransferRow{TBox::TDirection::Row, 8};
  TBox FWarningRow{TBox::TDirection::Row, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 8};
};
