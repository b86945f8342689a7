// The close-window action's frame: the window's title, offered from the visible windows, and how
// to close it.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionCloseWindow.h"

class TForm_ActionCloseWindow : public TConfigFrame<TZeActionCloseWindow> {
public:
  static constexpr const char* ClassName = "TForm_ActionCloseWindow";
  TForm_ActionCloseWindow();

  TLabel Label_WindowTitle;
  TComboBox ComboBox_WindowTitle;
  TLabel Label_HintWildcards;
  TRadioGroup Group_Method;
  TRadioButton RB_MethodClose, RB_MethodQuit, RB_MethodKill;

private:
  // Lists the titles of the visible windows; the typed title stays.
  void ComboBox_WindowTitleDropDown();

  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
