// The user-inactivity event's frame: the period as hours, minutes and seconds, the engine that
// measures, and whether the return of the user counts instead of the pause.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "app/frames/uDurationEdits.win32.h"
#include "items/events/uEventUserInactive.h"

class TForm_EventUserInactive : public TConfigFrame<TZeEventUserInactive> {
public:
  static constexpr const char* ClassName = "TForm_EventUserInactive";
  TForm_EventUserInactive();

  TLabel Label_Period;
  TDurationEdits Time;
  TLabel Label_Method;
  TComboBox ComboBox_Method;
  TCheckBox CheckBox_TriggerOnActivity;

private:
  // One line per engine, its value kept with the line; the first line selected.
  void FillMethods();

  TBox FMethodRow{TBox::TDirection::Row, 6};
  TBox FLayout{TBox::TDirection::Column, 6, 4};
};
