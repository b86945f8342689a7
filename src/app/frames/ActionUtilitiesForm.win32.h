// The utilities action's frame: close the program, restart monitoring, or pause for a time.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionUtilities.h"

class TForm_ActionUtilities : public TConfigFrame<TZeActionUtilities> {
public:
  static constexpr const char* ClassName = "TForm_ActionUtilities";
  TForm_ActionUtilities();

  TRadioGroup Group_Action;
  TRadioButton RB_CloseApplication, RB_RestartEvents, RB_Pause;
  TSpinEdit SpinEdit_PauseSeconds;
  TLabel Label_PauseSeconds;

private:
  TBox FPauseRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
