// The lid event's frame: whether the closing or the opening of the lid counts; the note on the
// Windows version turns red where the lid switch cannot be watched.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventLid.h"

class TForm_EventLid : public TConfigFrame<TZeEventLid> {
public:
  static constexpr const char* ClassName = "TForm_EventLid";
  TForm_EventLid();

  TLabel Label_Trigger;
  TRadioGroup Group_Lid;
  TRadioButton RB_LidOpens, RB_LidCloses;
  TLabel Label_WarningWinVersion;

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
