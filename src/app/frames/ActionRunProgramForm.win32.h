// The run-program action's frame: the command line, the working directory and whether to wait.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionRunProgram.h"
#include "ui/SpeedButton.win32.h"

class TForm_ActionRunProgram : public TConfigFrame<TZeActionRunProgram>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_ActionRunProgram";
  TForm_ActionRunProgram();

  // The first name, quoted, becomes the command; an empty working directory gets the name itself
  // when it is a folder, else the folder part of the name (with its delimiter).
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_Command;
  TEdit Edit_Command;
  TSpeedButton SB_SelectProgram;
  TLabel Label_WorkingDirectory;
  TEdit Edit_WorkingDirectory;
  TSpeedButton SB_SelectWorkingDirectory;
  TCheckBox CheckBox_Wait;
  TLabel Label_Note;

private:
  // A chosen program, quoted, replaces the command.
  void SB_SelectProgramClick();
  void SB_SelectWorkingDirectoryClick();

  TBox FCommandRow{TBox::TDirection::Row, 4};
  TBox FDirectoryRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
