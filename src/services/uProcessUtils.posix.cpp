#include "services/uProcessUtils.h"

// The actions that start programs are built natively too; only Windows starts them.

int32_t RunExecutable(const std::string& executable, const std::string&, const std::vector<std::string>&, bool) {
  throw EProcess("Starting \"" + executable + "\" needs Windows");
}

int32_t RunCommandLine(const std::string& commandLine, const std::string&, bool) {
  throw EProcess("Starting \"" + commandLine + "\" needs Windows");
}

// This side lists no processes of its own, so none is ever found running.
bool ListProcesses(TProcessList&) { return false; }
int32_t KillProcessesByName(const std::string&) { return 0; }
bool IsProcessRunning(const std::string&, uint32_t) { return false; }
