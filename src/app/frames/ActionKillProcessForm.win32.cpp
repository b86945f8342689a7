#include "app/frames/ActionKillProcessForm.win32.h"

#include "services/uProcessUtils.h"

TForm_ActionKillProcess::TForm_ActionKillProcess() : TConfigFrame(ClassName) {
  Label_ProcessName.Create({.Parent = this, .Name = "Label_ProcessName", .Caption = "Name of the process:"});
  ComboBox_ProcessName.Create({.Parent = this, .Name = "ComboBox_ProcessName", .Editable = true, .DropDownCount = 10});
  ComboBox_ProcessName.OnDropDown = [this] { ComboBox_ProcessNameDropDown(); };
  FLayout.Add(Label_ProcessName).Add(ComboBox_ProcessName);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::ProcessName, ComboBox_ProcessName);
}

void TForm_ActionKillProcess::ComboBox_ProcessNameDropDown() {
  TProcessList processes;
  ListProcesses(processes);
  // Without this, each opening would append the names to the previous list.
  ComboBox_ProcessName.ClearItems();
  for (const TProcessEntry& process : processes) ComboBox_ProcessName.Add(process.Name);
}
