#include "app/frames/EventProcessForm.win32.h"

#include "services/uProcessUtils.h"

TForm_EventProcess::TForm_EventProcess() : TConfigFrame(ClassName) {
  Label_ProcessName.Create({.Parent = this, .Name = "Label_ProcessName", .Caption = "Process name:"});
  ProcessesList.Create({.Parent = this, .Name = "ProcessesList", .Editable = true, .DropDownCount = 10});
  ProcessesList.OnDropDown = [this] { ProcessesListDropDown(); };
  Label_Trigger.Create({.Parent = this, .Name = "Label_Trigger", .Caption = "Trigger when:"});
  RB_Starts.Create(
      {.Parent = this, .Group = &Group_Trigger, .Name = "RB_Starts", .Caption = "Starts", .Checked = true});
  RB_Stops.Create({.Parent = this, .Group = &Group_Trigger, .Name = "RB_Stops", .Caption = "Stops"});
  Label_CheckInterval.Create({.Parent = this, .Name = "Label_CheckInterval", .Caption = "Check every:"});
  SpinEdit_CheckInterval.Create(
      {.Parent = this, .Name = "SpinEdit_CheckInterval", .MinValue = 1, .MaxValue = 86400, .Value = 5});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  FGrid.Add(Label_Trigger, 0, 0).Add(RB_Starts, 0, 1).Add(RB_Stops, 0, 2);
  FGrid.Add(Label_CheckInterval, 1, 0).Add(SpinEdit_CheckInterval, 1, 1).Add(Label_Seconds, 1, 2);
  FLayout.Add(Label_ProcessName).Add(ProcessesList).AddSpace(4);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::ProcessName, ProcessesList);
  Fields.Add(&TConfig::Interval, SpinEdit_CheckInterval);
  Fields.Add(&TConfig::Starts, Group_Trigger, std::vector<bool>{true, false}, 0);
}

void TForm_EventProcess::ProcessesListDropDown() {
  TProcessList processes;
  ListProcesses(processes);
  ProcessesList.ClearItems();
  // Adds one line per entry in the order received; equal names are not merged here.
  for (const TProcessEntry& process : processes) ProcessesList.Add(process.Name);
}
