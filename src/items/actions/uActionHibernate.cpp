/*
 * Hibernates by passing true to the Suspend method inherited from the sleep action, and returns
 * its result.
 */
#include "items/actions/uActionHibernate.h"

#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString name_action_hibernate{"uplanneractions.name_action_hibernate", "Hibernate"};

}  // namespace

bool TZeActionHibernate::Execute(TActionRequest&) { return Suspend(true); }

void TZeActionHibernate::InitNames() {
  FID = "Hibernate";
  FName = name_action_hibernate;
}
