#include "services/uWindowTools.h"

// The items that use the window tools are built natively too; this side has no windows of other
// programs, so nothing is ever found.
std::string GetWindowTitle(TWindowHandle, uint32_t) { return ""; }
void ListVisibleWindows(TWindowList& list) { list.clear(); }
TWindowHandle FindWindowByTitle(const std::string&) { return 0; }
bool WindowExistsByTitle(const std::string&) { return false; }
bool CloseWindowByTitle(const std::string&) { return false; }
bool QuitWindowByTitle(const std::string&) { return false; }
bool KillWindowByTitle(const std::string&) { return false; }
