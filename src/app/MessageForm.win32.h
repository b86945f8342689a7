// The countdown dialog of the message action: the user's text, the time remaining with a progress
// bar, and buttons to let the remaining actions run, cancel them, restart monitoring or close the
// program. When the time runs out it closes by itself as if the actions were to go on.
#pragma once
#include <cstdint>
#include <string>

#include "services/uTimer.h"
#include "ui/ComCtrls.win32.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

class TForm_Message : public TForm {
public:
  TForm_Message();

  // Once before ShowModal. A time-out of 0 never runs out; a negative one counts as 0, and one
  // longer than a timer can wait (about 24.8 days) is cut to that.
  void Setup(const std::string& text, int32_t seconds, bool disableCancel, bool disableRestart, bool disableExit);
  // How the dialog ended, a TMessageChoice: mcTimedOut also after the caption's close button.
  uint8_t Choice() const { return FChoice; }

  TLabel Label_TimeLeftStatic;
  TEdit Memo_Message;
  TButton BB_Continue;
  TButton BB_Cancel;
  TLabel Label_TimeLeft;
  TProgressBar ProgressBar;
  TButton BB_Exit;
  TButton BB_Restart;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  void FormShow();
  void TickTimerTick();
  void TimeoutTimerTick();
  void UpdateTimeLeft(uint32_t seconds);
  void HideMemoCaret();

  uint8_t FChoice = 0;
  int32_t FSeconds = 1;
  TTimerEx FTimeoutTimer;
  TTimerEx FTickTimer;
  TBox FTimeRow{TBox::TDirection::Row, 4};
  TGrid FButtons{3, 6};
  TBox FColumn{TBox::TDirection::Column, 8, 12};
};

// Makes the message action show this dialog. Start-up calls it once, after
// Application().Initialize().
void InstallMessageActionDialog();
