// The alarm action's dialog for tests.
#pragma once
#include <functional>

#include "items/actions/uActionAlarm.h"

// Counts the dialogs shown and runs WhileOpen as the user's time with the dialog. Installs itself.
class TFakeAlarmDialog : public IAlarmActionDialog {
public:
  TFakeAlarmDialog() : FPrevious(SetAlarmActionDialog(this)) {}
  ~TFakeAlarmDialog() override { SetAlarmActionDialog(FPrevious); }

  void ShowAlarmDialog() override {
    ++Shown;
    if (WhileOpen) WhileOpen();
  }

  int Shown = 0;
  std::function<void()> WhileOpen;

private:
  IAlarmActionDialog* FPrevious;
};
