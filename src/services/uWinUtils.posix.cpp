#include "services/uWinUtils.h"

// The message action is built natively too; only Windows has the shell that this asks.
void MinimizeAllWindows() { throw EOleError("Minimizing all windows needs the Windows shell"); }

bool ShellOpenFile(const std::string&) { return false; }
