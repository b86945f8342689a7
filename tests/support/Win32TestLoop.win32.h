// The real message loop in the Windows tests.
#pragma once
#include <functional>

// Installs the program's own loop; the test main does it for every Windows test program.
void InstallWin32TestLoop();
// Pumps the loop until the condition holds; gives up after a generous time so that a fault
// fails the test instead of hanging it.
bool PumpUntil(const std::function<bool()>& done);
