#include "app/frames/ActionRunPresetForm.win32.h"

#include <string>
#include <vector>

#include "core/uPresets.h"

TForm_ActionRunPreset::TForm_ActionRunPreset() : TConfigFrame(ClassName) {
  Label_PresetName.Create({.Parent = this, .Name = "Label_PresetName", .Caption = "Preset name or file path:"});
  ComboBox_PresetName.Create({.Parent = this, .Name = "ComboBox_PresetName", .Editable = true});
  ComboBox_PresetName.OnDropDown = [this] { ComboBox_PresetNameDropDown(); };
  CheckBox_RunInNewInstance.Create(
      {.Parent = this, .Name = "CheckBox_RunInNewInstance", .Caption = "Run in a new instance", .OnChange = [this] {
         CheckBox_RunInNewInstanceClick();
       }});
  CheckBox_WaitForNewInstanceToExit.Create(
      {.Parent = this, .Name = "CheckBox_WaitForNewInstanceToExit", .Caption = "Wait for the new instance to exit"});
  FWaitRow.AddSpace(18).Add(CheckBox_WaitForNewInstanceToExit);
  FLayout.Add(Label_PresetName).Add(ComboBox_PresetName).Add(CheckBox_RunInNewInstance);
  FLayout.Add(FWaitRow, {.Align = TAlign::Start});
  SetLayout(&FLayout);
  Fields.Add(&TConfig::PresetName, ComboBox_PresetName);
  Fields.Add(&TConfig::RunInNewInstance, CheckBox_RunInNewInstance);
  Fields.Add(&TConfig::WaitForNewInstanceToExit, CheckBox_WaitForNewInstanceToExit);
  CheckBox_RunInNewInstanceClick();
}

void TForm_ActionRunPreset::VisibilityChanged(bool hidden) {
  // Brings the wait box in line with values set while the frame was hidden.
  if (!hidden) CheckBox_RunInNewInstanceClick();
}

void TForm_ActionRunPreset::CheckBox_RunInNewInstanceClick() {
  CheckBox_WaitForNewInstanceToExit.SetEnabled(CheckBox_RunInNewInstance.Checked());
}

void TForm_ActionRunPreset::ComboBox_PresetNameDropDown() {
  std::vector<std::string> names;
  FillPresetNames(names);
  // Replaces the whole list, so presets saved or deleted since the last opening are reflected.
  ComboBox_PresetName.SetItems(names);
}
