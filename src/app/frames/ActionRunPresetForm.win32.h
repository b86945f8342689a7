// The run-preset action's frame: the preset, and whether a new instance runs it (and is waited
// for).
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionRunPreset.h"

class TForm_ActionRunPreset : public TConfigFrame<TZeActionRunPreset>, public IPlannerFrameVisibility {
public:
  static constexpr const char* ClassName = "TForm_ActionRunPreset";
  TForm_ActionRunPreset();

  // Before the frame is shown: the enabling rule.
  void VisibilityChanged(bool hidden) override;

  TLabel Label_PresetName;
  TComboBox ComboBox_PresetName;
  TCheckBox CheckBox_RunInNewInstance;
  TCheckBox CheckBox_WaitForNewInstanceToExit;

private:
  // Waiting is offered only for a new instance; the box keeps its state while disabled.
  void CheckBox_RunInNewInstanceClick();
  // The saved presets' names, sorted, without the default preset; the typed text stays.
  void ComboBox_PresetNameDropDown();

  TBox FWaitRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
