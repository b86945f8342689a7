#include "app/frames/EventProgramOutputForm.win32.h"

#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString msg_executable_files{"ustrings.msg_executable_files", "Executable files"};

// The path part of Name up to and including its last delimiter; empty without one.
std::string PathPart(const std::string& name) {
  size_t delimiter = name.find_last_of("\\/:");
  return delimiter == std::string::npos ? std::string() : name.substr(0, delimiter + 1);
}

}  // namespace

TForm_EventProgramOutput::TForm_EventProgramOutput() : TConfigFrame(ClassName) {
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
  Label_Interval.Create({.Parent = this, .Name = "Label_Interval", .Caption = "Execution interval:"});
  SpinEdit_Interval.Create({.Parent = this, .Name = "SpinEdit_Interval", .MinValue = 1, .MaxValue = 86400, .Value = 10});
  Label_IntervalUnit.Create({.Parent = this, .Name = "Label_IntervalUnit", .Caption = "(seconds)"});
  Label_ExitCode.Create({.Parent = this, .Name = "Label_ExitCode", .Caption = "Wait for exit code:"});
  SpinEdit_ExitCode.Create({.Parent = this, .Name = "SpinEdit_ExitCode", .MaxValue = 999999});
  CheckBox_NegateExitCode.Create({.Parent = this, .Name = "CheckBox_NegateExitCode", .Caption = "Negate"});

  FCommandRow.Add(Edit_Command, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_SelectProgram, {.Align = TAlign::Center});
  FDirectoryRow.Add(Edit_WorkingDirectory, {.Stretch = 1, .Align = TAlign::Center})
      .Add(SB_SelectWorkingDirectory, {.Align = TAlign::Center});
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

void TForm_EventProgramOutput::DropFiles(const std::vector<std::string>& fileNames) {
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  Edit_Command.SetText("\"" + name + "\"");
  if (!Edit_WorkingDirectory.Text().empty()) return;
  Edit_WorkingDirectory.SetText(DirectoryExists(name) ? name : PathPart(name));
}

void TForm_EventProgramOutput::SB_SelectProgramClick() {
  TFileDialogOptions options{.Filter = msg_executable_files.Str() + " (*.exe; *.bat; *.com)|*.exe; *.bat; *.com"};
  if (ExecuteOpenFileDialog(this, options)) Edit_Command.SetText("\"" + options.FileName + "\"");
}

void TForm_EventProgramOutput::SB_SelectWorkingDirectoryClick() {
  TFileDialogOptions options;
  if (ExecuteSelectDirectory(this, options)) Edit_WorkingDirectory.SetText(options.FileName);
}
