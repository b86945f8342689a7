// The reboot action's frame: the shutdown's controls.
#pragma once
#include "app/frames/ActionShutdownForm.win32.h"
#include "items/actions/uActionReboot.h"

// Adapts the shared shutdown frame to the reboot config, supplying just the class name and a
// caption that speaks of rebooting.
class TForm_ActionReboot : public TShutdownOptionsFrame<TZeActionReboot> {
public:
  static constexpr const char* ClassName = "TForm_ActionReboot";
  TForm_ActionReboot() : TShutdownOptionsFrame(ClassName, "Force applications to close upon reboot") {}
};
