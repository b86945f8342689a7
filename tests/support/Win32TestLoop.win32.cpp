#include "services/uWin32MessageLoop.win32.h"

void InstallWin32TestLoop() { SetMessageLoop(&Win32MessageLoop()); }
