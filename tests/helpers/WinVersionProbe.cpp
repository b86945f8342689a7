// Prints the Windows version numbers this program is shown ("platform major.minor") and exits
// with their classification, so that tests can see what another Windows version gives.
#include <cstdio>

#include "services/uWinVersion.h"

int main() {
  const TWindowsVersionNumbers& numbers = GetWindowsVersionNumbers();
  std::printf("%d %u.%u\n", static_cast<int>(numbers.PlatformId), static_cast<unsigned>(numbers.Major),
              static_cast<unsigned>(numbers.Minor));
  return GetWindowsVersion();
}
