// The screen-saver action's frame: the system's screen saver or a chosen program, which the frame
// offers from the system folder, lets the user browse for and configure.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionScreenSaver.h"
#include "ui/SpeedButton.win32.h"

class TForm_ActionScreenSaver : public TConfigFrame<TZeActionScreenSaver>,
                                public IPlannerFrameVisibility,
                                public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_ActionScreenSaver";
  TForm_ActionScreenSaver();

  // Loading also applies the enabling rule, so that Configure follows the loaded path.
  void LoadFrom(TPlannerItem item) override;
  // Showing the frame applies the enabling rule.
  void VisibilityChanged(bool hidden) override;
  // The first name, when it is a "*.scr" file, goes into the box; another file is refused with
  // a warning.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TRadioGroup Group_Type;
  TRadioButton RB_UseSystem, RB_UseCustom;
  TComboBox CB_ScreenSavers;
  TSpeedButton SB_Browse;
  TButton SB_Configure;

private:
  // The box and Configure are enabled only for a custom screen saver, Configure only while the
  // box names an existing file.
  void RB_ScreenSaverTypeChange();
  void CB_ScreenSaversChange();
  void CB_ScreenSaversDropDown();
  void SB_BrowseClick();
  void SB_ConfigureClick();

  TBox FPathRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
