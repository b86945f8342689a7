#include "items/actions/uActionHibernate.h"

#include "lib/ResourceStrings.h"

bool TZeActionHibernate::Execute(TActionRequest&) { return Suspend(true); }

void TZeActionHibernate::InitNames() {
  FID = "Hibernate";
  FName = name_action_hibernate;
}
