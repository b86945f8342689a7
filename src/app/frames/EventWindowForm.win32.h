// The window event's frame: the window's title, offered from the visible windows, whether to wait
// for it to open or to close, and how often to look.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventWindow.h"

class TForm_EventWindow : public TConfigFrame<TZeEventWindow> {
public:
  static constexpr const char* ClassName = "TForm_EventWindow";
  TForm_EventWindow();

  TLabel Label_Title;
  TComboBox ComboBox_Titles;
  TLabel Label_HintWildcards;
  TLabel Label_Trigger;
  TRadioGroup Group_Trigger;
  TRadioButton RB_Opens, RB_Closes;
  TLabel Label_CheckInterval;
  TSpinEdit SpinEdit_CheckInterval;
  TLabel Label_Seconds;

private:
  // Lists the titles of the visible windows; the typed title stays.
  void ComboBox_TitlesDropDown();

  TGrid FGrid{3, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
