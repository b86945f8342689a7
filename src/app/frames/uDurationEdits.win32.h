// A number of seconds as hours, minutes and seconds: three spin edits (each 0..9999) under their
// labels, for the frames whose field is a duration.
#pragma once
#include <cstdint>

#include "ui/ComCtrls.win32.h"
#include "ui/Layout.h"
#include "ui/StdCtrls.win32.h"

class TDurationEdits {
public:
  // Creates the controls in the parent; Layout() places them.
  void Create(TWnd* parent);
  ILayoutItem& Layout() { return FGrid; }

  void Show(int32_t seconds);
  int32_t Read();

  TLabel Label_Hours, Label_Minutes, Label_Seconds;
  TSpinEdit SpinEdit_Hours;
  TLabel Label_Separator1;
  TSpinEdit SpinEdit_Minutes;
  TLabel Label_Separator2;
  TSpinEdit SpinEdit_Seconds;

private:
  TGrid FGrid{5, 4};
};
