/*
 * Puts the program's Windows loop in place for tests and pumps it until a condition holds or ten
 * seconds pass.
 */
#include "support/Win32TestLoop.win32.h"

#include "services/uWin32MessageLoop.win32.h"

void InstallWin32TestLoop() { SetMessageLoop(&Win32MessageLoop()); }

bool PumpUntil(const std::function<bool()>& done) {
  IMessageLoop& loop = MessageLoop();
  uint64_t giveUp = loop.TickCount64() + 10000;
  while (!done() && loop.TickCount64() < giveUp) {
    loop.WaitForMessages(50);
    loop.ProcessMessages();
  }
  return done();
}
