// The kill-process action's frame: the executable's name, offered from the running processes.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionKillProcess.h"

class TForm_ActionKillProcess : public TConfigFrame<TZeActionKillProcess> {
public:
  static constexpr const char* ClassName = "TForm_ActionKillProcess";
  TForm_ActionKillProcess();

  TLabel Label_ProcessName;
  TComboBox ComboBox_ProcessName;

private:
  // Lists the executable name of every running process; the typed name stays.
  void ComboBox_ProcessNameDropDown();

  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
