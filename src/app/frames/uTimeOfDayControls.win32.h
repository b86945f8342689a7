// The hour, minute and second boxes with their "Now" button, shared by the frames that store a
// time of day as a date-time value. The milliseconds of a stored time are not shown.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "lib/uTypes.h"

class TTimeOfDayControls {
public:
  // Makes the controls in Parent.
  void Create(TWnd* parent);
  // The grid of labels, boxes and the button, for the frame's layout.
  TGrid& Layout() { return FGrid; }
  // The Time field of a record, shown in and read from the three boxes.
  template <typename TConfig>
  void AddField(TConfigFields<TConfig>& fields, TDateTime TConfig::*field) {
    fields.template Add<TDateTime>(
        field, [this](const TDateTime& time) { Show(time); }, [this] { return Read(); });
  }

  TLabel Label_Hours, Label_Minutes, Label_Seconds;
  TSpinEdit SpinEdit_Hours;
  TLabel Label_Separator1;
  TSpinEdit SpinEdit_Minutes;
  TLabel Label_Separator2;
  TSpinEdit SpinEdit_Seconds;
  TButton Button_Now;

private:
  void Show(TDateTime time);
  TDateTime Read();
  // The current hour, minute and second into the boxes.
  void Button_NowClick();

  TGrid FGrid{5, 4};
};
