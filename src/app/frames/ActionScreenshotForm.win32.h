// The screenshot action's frame: the file, folder or name prefix of the shots and how they are
// named; Browse asks for a file or a folder by the naming, and a dropped folder becomes the path.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionScreenshot.h"
#include "ui/SpeedButton.win32.h"

class TForm_ActionScreenshot : public TConfigFrame<TZeActionScreenshot>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_ActionScreenshot";
  TForm_ActionScreenshot();

  // A folder dropped on the dialog becomes the path (with a trailing delimiter); anything else is
  // refused with a warning. The naming is not changed.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_Path;
  TEdit Edit_Path;
  TSpeedButton SB_Browse;
  TLabel Label_NamingSchema;
  TRadioGroup Group_NamingSchema;
  TRadioButton RadioButton_Specified, RadioButton_Numeric, RadioButton_DateTime;

private:
  // With a specified file name a save-file dialog for the file, otherwise a folder prompt.
  void SB_BrowseClick();

  TBox FPathRow{TBox::TDirection::Row, 2};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
