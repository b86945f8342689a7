// The reboot action: asks Windows to restart the computer, with the settings of the shutdown.
#pragma once
#include "items/actions/uActionShutdown.h"

class TZeActionReboot : public TZeActionShutdown {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
