#include "items/actions/uActionKillProcess.h"

// The action is built natively too, where the process tools are not: nothing is ever killed.
bool TZeActionKillProcess::Execute(TActionRequest&) { return false; }
