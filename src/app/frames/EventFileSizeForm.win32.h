// The file size event's frame: the path, the condition and the size limit with its unit.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/events/uEventFileSize.h"
#include "ui/SpeedButton.win32.h"

class TForm_EventFileSize : public TConfigFrame<TZeEventFileSize>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_EventFileSize";
  TForm_EventFileSize();

  // The first name, file or folder, goes into the path box unchanged.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_File;
  TEdit Edit_File;
  TSpeedButton SB_Select;
  TLabel Label_When;
  TRadioGroup Group_When;
  TRadioButton RB_WhenAbove, RB_WhenBelow, RB_WhenCreated, RB_WhenNotFound;
  TSpinEdit SpinEdit_Size;
  TPanel Panel_Sizes;
  TRadioGroup Group_Sizes;
  TRadioButton RB_SizeBytes, RB_SizeKB, RB_SizeMB, RB_SizeGB;

private:
  // The unit buttons are enabled exactly for the two size conditions; the size box always is.
  void HandleTriggerTypeChange();
  void SB_SelectClick();

  TBox FPathRow{TBox::TDirection::Row, 4};
  TBox FSizes{TBox::TDirection::Row, 8};
  TBox FSizeConditions{TBox::TDirection::Column, 4};
  TBox FSizeRow{TBox::TDirection::Row, 6};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
