// The log-off action's frame.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionLogoff.h"

// Holds the controls as members, so they live as long as the frame whose constructor creates and
// binds them.
class TForm_ActionLogoff : public TConfigFrame<TZeActionLogoff> {
public:
  static constexpr const char* ClassName = "TForm_ActionLogoff";
  TForm_ActionLogoff();

  TCheckBox CheckBox_Force;
  TLabel Label_Note;

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
