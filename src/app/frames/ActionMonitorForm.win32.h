// The monitor action's frame: turn the display off or on.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionMonitor.h"

class TForm_ActionMonitor : public TConfigFrame<TZeActionMonitor> {
public:
  static constexpr const char* ClassName = "TForm_ActionMonitor";
  TForm_ActionMonitor();

  TRadioGroup Group_Action;
  TRadioButton RadioButton_TurnOff, RadioButton_TurnOn;

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
