// The lock action: locks the workstation. It has no settings.
#pragma once
#include "core/uPlannerActions.h"

class TZeActionLock : public TZeActionObject {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
