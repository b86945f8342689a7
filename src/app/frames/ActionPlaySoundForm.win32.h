// The play-sound action's frame: the wave file, chosen by typing, browsing or dropping, and
// whether the action waits until the sound has ended.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionPlaySound.h"
#include "ui/SpeedButton.win32.h"

class TForm_ActionPlaySound : public TConfigFrame<TZeActionPlaySound>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_ActionPlaySound";
  TForm_ActionPlaySound();

  // Takes the first name when it is a "*.wav" file (any case); warns about any other name.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_File;
  TEdit Edit_File;
  TSpeedButton SB_Select;
  TCheckBox CheckBox_Wait;

private:
  void SB_SelectClick();

  TBox FFileRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
