// The lock action: locks the workstation. It has no settings.
#pragma once
#include "core/uPlannerActions.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_lock{"uplanneractions.name_action_lock", "Lock Workstation"};

class TZeActionLock : public TZeActionObject {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
