#include "items/actions/uActionLock.h"

#include "items/actions/uSystemPower.h"
#include "lib/ResourceStrings.h"

bool TZeActionLock::Execute(TActionRequest&) { return SystemPower().LockComputer(); }

void TZeActionLock::InitNames() {
  FID = "Lock";
  FName = name_action_lock;
}
