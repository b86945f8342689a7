// The hibernate action: hibernates the computer, with the settings of the sleep action.
#pragma once
#include "items/actions/uActionSleep.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_hibernate{"uplanneractions.name_action_hibernate", "Hibernate"};

class TZeActionHibernate : public TZeActionSleep {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
