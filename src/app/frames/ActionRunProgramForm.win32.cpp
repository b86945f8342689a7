#include "app/frames/ActionRunProgramForm.win32.h"

#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString msg_executable_files{"ustrings.msg_executable_files", "Executable files"};

// The folder part of a path up to and including its last delimiter; empty without one.
std::string FolderPart(const std::string& path) {
  size_t delimiter = path.find_last_of("\\/:");
  return delimiter == std::string::npos ? std::string() : path.substr(0, delimiter + 1);
}

}  // namespace

TForm_ActionRunProgram::TForm_ActionRunProgram() : TConfigFrame(ClassName) {
  Label_Command.Create({.Parent = this, .Name = "Label_Command", .Caption = "Command:"});
  Edit_Command.Create({.Parent = this, .Name = "Edit_Command"});
  SB_SelectProgram.Create(
      {.Parent = this, .Name = "SB_SelectProgram", .Caption = "...", .OnClick = [this] { SB_SelectProgramClick(); }});
  Label_WorkingDirectory.Create({.Parent = this, .Name = "Label_WorkingDirectory", .Caption = "Working directory:"});
  Edit_WorkingDirectory.Create({.Parent = this, .Name = "Edit_WorkingDirectory"});
  SB_SelectWorkingDirectory.Create({.Parent = this,
                                    .Name = "SB_SelectWorkingDirectory",
                                    .Caption = "...",
                                    .OnClick = [this] { SB_SelectWorkingDirectoryClick(); }});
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
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  Edit_Command.SetText("\"" + name + "\"");
  if (Edit_WorkingDirectory.Text().empty())
    Edit_WorkingDirectory.SetText(DirectoryExists(name) ? name : FolderPart(name));
}

void TForm_ActionRunProgram::SB_SelectProgramClick() {
  TFileDialogOptions options{.Filter = msg_executable_files.Str() + " (*.exe; *.bat; *.com)|*.exe; *.bat; *.com"};
  if (ExecuteOpenFileDialog(this, options)) Edit_Command.SetText("\"" + options.FileName + "\"");
}

void TForm_ActionRunProgram::SB_SelectWorkingDirectoryClick() {
  TFileDialogOptions options;
  if (ExecuteSelectDirectory(this, options)) Edit_WorkingDirectory.SetText(options.FileName);
}
