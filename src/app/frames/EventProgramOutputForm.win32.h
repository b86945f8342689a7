// The exit-code event's frame: the command, its folder, the interval and the awaited exit code.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventProgramOutput.h"
#include "ui/SpeedButton.win32.h"

class TForm_EventProgramOutput : public TConfigFrame<TZeEventProgramOutput>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_EventProgramOutput";
  TForm_EventProgramOutput();

  // The first name, in double quotes, becomes the command; an empty working directory receives
  // the name when it is a folder, else the name's folder.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_Command;
  TEdit Edit_Command;
  TSpeedButton SB_SelectProgram;
  TLabel Label_WorkingDirectory;
  TEdit Edit_WorkingDirectory;
  TSpeedButton SB_SelectWorkingDirectory;
  TLabel Label_Interval;
  TSpinEdit SpinEdit_Interval;
  TLabel Label_IntervalUnit;
  TLabel Label_ExitCode;
  TSpinEdit SpinEdit_ExitCode;
  TCheckBox CheckBox_NegateExitCode;

private:
  // A chosen program, in double quotes, replaces the command.
  void SB_SelectProgramClick();
  void SB_SelectWorkingDirectoryClick();

  TBox FCommandRow{TBox::TDirection::Row, 4};
  TBox FDirectoryRow{TBox::TDirection::Row, 4};
  TGrid FNumbers{3, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
