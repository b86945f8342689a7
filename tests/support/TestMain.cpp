// The main function of every test program. On Windows the real message loop is installed, so
// that tests of Windows code run on it; tests of the program's logic install a TSimulatedLoop.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "support/Win32TestLoop.win32.h"
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
  InstallWin32TestLoop();
#endif
  return RUN_ALL_TESTS();
}
