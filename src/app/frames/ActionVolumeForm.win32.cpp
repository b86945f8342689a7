/*
 * Builds two radio buttons in one group and binds them to a single bool of the volume action's
 * config. Mute is created first, so it is position 0 and stands for true; Unmute is position 1 and
 * stands for false.
 */
#include "app/frames/ActionVolumeForm.win32.h"

TForm_ActionVolume::TForm_ActionVolume() : TConfigFrame(ClassName) {
  Label_State.Create({.Parent = this, .Name = "Label_State", .Caption = "Set master volume state:"});
  RadioButton_Mute.Create(
      {.Parent = this, .Group = &Group_Mute, .Name = "RadioButton_Mute", .Caption = "Mute", .Checked = true});
  RadioButton_UnMute.Create({.Parent = this, .Group = &Group_Mute, .Name = "RadioButton_UnMute", .Caption = "Unmute"});
  FLayout.Add(Label_State).Add(RadioButton_Mute).Add(RadioButton_UnMute);
  SetLayout(&FLayout);
  // Mute only while its button is selected.
  Fields.Add(&TConfig::Mute, Group_Mute, {true, false}, 1);
}
