// A program for the tests that keeps one processor busy.
//   busy_loop [MILLISECONDS]
// Spins for the given time (10000 unless given), then exits with 0.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  DWORD duration = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 10000;
  DWORD start = GetTickCount();
  volatile unsigned long long counter = 0;
  while (GetTickCount() - start < duration) counter = counter + 1;
  return 0;
}
