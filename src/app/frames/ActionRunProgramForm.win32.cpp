#include "app/frames/ActionRunProgramForm.win32.h"

#include "app/frames/uProgramChoosers.win32.h"

TForm_ActionRunProgram::TForm_ActionRunProgram() : TConfigFrame(ClassName) {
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
  CheckBox_Wait.Create({.Parent = this, .Name = "CheckBox_Wait", .Caption = "Wait until execution finishes"});
  Label_Note.Create({.Parent = this,
                     .Name = "Label_Note",
                     .Caption = "Note: You must enquote all parts of your command which contain spaces, for example: "
                                "\"c:\\my program.exe\" \"my parameter\".",
                     .WordWrap = true});
  FCommandRow.Add(Edit_Command, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_SelectProgram);
  FDirectoryRow.Add(Edit_WorkingDirectory, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_SelectWorkingDirectory);
  FLayout.Add(Label_Command).Add(FCommandRow).Add(Label_WorkingDirectory).Add(FDirectoryRow);
  FLayout.Add(CheckBox_Wait).Add(Label_Note);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::Command, Edit_Command);
  Fields.Add(&TConfig::WorkingDirectory, Edit_WorkingDirectory);
  Fields.Add(&TConfig::Wait, CheckBox_Wait);
}

void TForm_ActionRunProgram::DropFiles(const std::vector<std::string>& fileNames) {
  // Both targets are of type TEdit, so the compiler would not notice them swapped: the command
  // comes first, the directory second.
  DropProgram(fileNames, Edit_Command, Edit_WorkingDirectory);
}

// Only the command edit is passed, so browsing for a program leaves the working directory alone,
// unlike a drop, which may fill it.
void TForm_ActionRunProgram::SB_SelectProgramClick() { SelectProgramInto(*this, Edit_Command); }

void TForm_ActionRunProgram::SB_SelectWorkingDirectoryClick() {
  SelectWorkingDirectoryInto(*this, Edit_WorkingDirectory);
}
