// The small button beside an edit or combo box that opens a chooser ("..."): as wide as its text
// needs and no wider, where a push button keeps a minimum width for words like "Cancel".
#pragma once
#include <algorithm>

#include "ui/Layout.h"
#include "ui/StdCtrls.win32.h"

class TSpeedButton : public TButton {
public:
  TSize IdealSize(int dpi) override {
    TSize button = TButton::IdealSize(dpi);
    return {std::max(ScaleToDpi(25, dpi), TextSize(Text()).Width + ScaleToDpi(10, dpi)), button.Height};
  }
};
