// The message action's frame: the text, the time-out as minutes and seconds, and the options.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionMessage.h"

class TForm_ActionMessage : public TConfigFrame<TZeActionMessage> {
public:
  static constexpr const char* ClassName = "TForm_ActionMessage";
  TForm_ActionMessage();

  TLabel Label_Message;
  TEdit Memo_Message;
  TLabel Label_Timeout;
  TSpinEdit SpinEdit_Minutes;
  TLabel Label_Minutes;
  TSpinEdit SpinEdit_Seconds;
  TLabel Label_Seconds;
  TCheckBox CB_DisableCancel, CB_DisableRestart, CB_DisableExit, CB_MinimizeAllWindows, CB_StayOnTop;

private:
  // Ctrl+A selects the whole text.
  bool Memo_MessageKeyDown(TShortCut key);

  TBox FTimeRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
