/*
 * Ends the processes with the configured name; a count of zero is a failure.
 */
#include "items/actions/uActionKillProcess.h"

#include "services/uProcessUtils.h"

bool TZeActionKillProcess::Execute(TActionRequest&) { return KillProcessesByName(FConfig.ProcessName) > 0; }
