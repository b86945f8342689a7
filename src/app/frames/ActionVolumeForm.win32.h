// The volume action's frame: mute or unmute the master volume.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionVolume.h"

class TForm_ActionVolume : public TConfigFrame<TZeActionVolume> {
public:
  static constexpr const char* ClassName = "TForm_ActionVolume";
  TForm_ActionVolume();

  TLabel Label_State;
  TRadioGroup Group_Mute;
  TRadioButton RadioButton_Mute, RadioButton_UnMute;

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
