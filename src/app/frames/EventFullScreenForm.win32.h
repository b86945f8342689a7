// The full-screen event's frame: whether a full-screen window or its absence counts.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventFullScreen.h"

class TForm_EventFullScreen : public TConfigFrame<TZeEventFullScreen> {
public:
  static constexpr const char* ClassName = "TForm_EventFullScreen";
  TForm_EventFullScreen();

  TLabel Label1;
  TRadioGroup Group_Detected;
  TRadioButton RadioButton_Detected, RadioButton_NotDetected;

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
