// The open-file action's frame: the file, folder or address to open.
#pragma once
#include <string>
#include <vector>

#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionOpenFile.h"
#include "ui/SpeedButton.win32.h"

class TForm_ActionOpenFile : public TConfigFrame<TZeActionOpenFile>, public IPlannerFrameDropFiles {
public:
  static constexpr const char* ClassName = "TForm_ActionOpenFile";
  TForm_ActionOpenFile();

  // The first name, file or folder, as it is.
  void DropFiles(const std::vector<std::string>& fileNames) override;

  TLabel Label_File;
  TEdit Edit_File;
  TSpeedButton SB_Select;
  TLabel Label_Hint;

private:
  void SB_SelectClick();

  TBox FFileRow{TBox::TDirection::Row, 4};
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};
