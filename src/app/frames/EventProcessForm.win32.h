// The process event's frame: the executable's name, offered from the running processes, whether
// to wait for it to start or to stop, and how often to look.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventProcess.h"

class TForm_EventProcess : public TConfigFrame<TZeEventProcess> {
public:
  static constexpr const char* ClassName = "TForm_EventProcess";
  TForm_EventProcess();

  TLabel Label_ProcessName;
  TComboBox ProcessesList;
  TLabel Label_Trigger;
  TRadioGroup Group_Trigger;
  TRadioButton RB_Starts, RB_Stops;
  TLabel Label_CheckInterval;
  TSpinEdit SpinEdit_CheckInterval;
  TLabel Label_Seconds;

private:
  // Lists the executable name of every running process; the typed name stays.
  void ProcessesListDropDown();

  TGrid FGrid{3, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
