// The alarm action's dialog: a picture of an alarm clock above the current time and date, on top
// of every window of the system. While it is shown its caption flashes once a second and the
// program's alarm sound rings in a loop; hiding it (Close, Esc or the caption's close button)
// stops both.
#pragma once
#include <functional>

#include "services/uTimer.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

// The alarm clock above the time: drawn in code at the window's DPI (designed 170 x 150 pixels)
// on its parent's background, so it needs no bitmap.
class TClockPicture : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
  };
  void Create(const TCreateArgs& args);
  TSize IdealSize(int dpi) override;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class TForm_Alarm : public TForm {
public:
  TForm_Alarm();
  // Also a dialog freed while it is shown falls silent.
  ~TForm_Alarm() override;

  TClockPicture Image_Animation;
  TButton BitBtn_Close;
  TLabel Label_Time;
  TLabel Label_Date;

  // The local time that the labels show; the system's clock unless a test sets another.
  std::function<SYSTEMTIME()> Now;

private:
  void FormShow();
  void FormHide();
  void UpdateDateTime();

  TTimerEx Timer_DateTime;
  bool FRinging = false;
  TBox FLayout{TBox::TDirection::Column, 6, 12};
};

// Makes the alarm action show this dialog. Start-up calls it once, after
// Application().Initialize().
void InstallAlarmActionDialog();
