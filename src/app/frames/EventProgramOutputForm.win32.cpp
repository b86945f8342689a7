#include "app/frames/EventProgramOutputForm.win32.h"

#include "app/frames/uProgramChoosers.win32.h"

TForm_EventProgramOutput::TForm_EventProgramOutput() : TConfigFrame(ClassName) {
  Label_Command.Create({.Parent = this, .Name = "Label_Command", .Caption = "Command:"});
  Edit_Command.Create({.Parent = this, .Name = "Edit_Command"});
  SB_SelectProgram.Create(
      {.Parent = this, .Name = "SB_SelectProgram", .Caption = "...", .OnClick = [this] { SB_SelectProgramClick(); }});
  Label_WorkingDirectory.Create({.Parent = this, .Name = "Label_WorkingDirectory", .Caption = "Working directory:"});
  Edit_WorkingDirectory.Create({.Parent = this, .Name = "Edit_WorkingDirectory"});
  SB_SelectWorkingDirectory.Create(
      {.Parent = this, .Name = "SB_SelectWorkingDirectory", .Caption = "...", .OnClick = [this] {
         SB_SelectWorkingDirectoryClick();
       }});
  Label_Interval.Create({.Parent = this, .Name = "Label_Interval", .Caption = "Execution interval:"});
  SpinEdit_Interval.Create(
      {.Parent = this, .Name = "SpinEdit_Interval", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_IntervalUnit.Create({.Parent = this, .Name = "Label_IntervalUnit", .Caption = "(seconds)"});
  Label_ExitCode.Create({.Parent = this, .Name = "Label_ExitCode", .Caption = "Wait for exit code:"});
  SpinEdit_ExitCode.Create({.Parent = this, .Name = "SpinEdit_ExitCode", .MaxValue = 999999});
  CheckBox_NegateExitCode.Create({.Parent = this, .Name = "CheckBox_NegateExitCode", .Caption = "Negate"});

  FCommandRow.Add(Edit_Command, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_SelectProgram);
  FDirectoryRow.Add(Edit_WorkingDirectory, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_SelectWorkingDirectory);
  FNumbers.Add(Label_Interval, 0, 0, {.Align = TAlign::Start}).Add(SpinEdit_Interval, 0, 1);
  FNumbers.Add(Label_IntervalUnit, 0, 2, {.Align = TAlign::Start});
  FNumbers.Add(Label_ExitCode, 1, 0, {.Align = TAlign::Start}).Add(SpinEdit_ExitCode, 1, 1);
  FNumbers.Add(CheckBox_NegateExitCode, 1, 2, {.Align = TAlign::Start});
  FLayout.Add(Label_Command).Add(FCommandRow).Add(Label_WorkingDirectory).Add(FDirectoryRow).AddSpace(4);
  FLayout.Add(FNumbers, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::CommandLine, Edit_Command);
  Fields.Add(&TConfig::WorkingDirectory, Edit_WorkingDirectory);
  Fields.Add(&TConfig::ExitCode, SpinEdit_ExitCode);
  Fields.Add(&TConfig::NegateExitCode, CheckBox_NegateExitCode);
  Fields.Add(&TConfig::ExecuteInterval, SpinEdit_Interval);
}

// Both edits are handed over because a drop can fill the working directory as well as the command.
void TForm_EventProgramOutput::DropFiles(const std::vector<std::string>& fileNames) {
  DropProgram(fileNames, Edit_Command, Edit_WorkingDirectory);
}

void TForm_EventProgramOutput::SB_SelectProgramClick() { SelectProgramInto(*this, Edit_Command); }

void TForm_EventProgramOutput::SB_SelectWorkingDirectoryClick() {
  SelectWorkingDirectoryInto(*this, Edit_WorkingDirectory);
}
