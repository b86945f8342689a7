/*
 * Chooses the Windows sampler by whether GetSystemTimes is available, and supplies the reader that
 * turns its three file times into plain counts. The function pointer is looked up once and shared
 * by the choice and by every read.
 */
#include "lib/SystemLibrary.win32.h"
#include "lib/WinApi.win32.h"
#include "services/uCpuUsage.h"

namespace {

using TGetSystemTimes = BOOL(WINAPI*)(FILETIME*, FILETIME*, FILETIME*);

// Looked up once per process, from Windows XP on; the library stays loaded until the end.
TGetSystemTimes SystemTimesFunction() {
  // Static like the pointer below, which is valid only while the library stays loaded.
  static const TSystemLibrary kernel32(L"kernel32.dll");
  static const TGetSystemTimes function =
      GetWindowsVersion() >= wvWinXP ? kernel32.Function<TGetSystemTimes>("GetSystemTimes") : nullptr;
  return function;
}

// The high half is widened before the shift, as shifting 32 bits by 32 is undefined; high 1 and
// low 5 give 4294967301.
uint64_t Combine(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

bool ReadSystemTimes(TSystemTimes& times) {
  TGetSystemTimes function = SystemTimesFunction();
  FILETIME idle, kernel, user;
  if (!function || !function(&idle, &kernel, &user)) return false;
  times = {Combine(idle), Combine(kernel), Combine(user)};
  return true;
}

}  // namespace

std::unique_ptr<TCpuUsage> CreatePlatformCpuUsage() {
  if (UseSystemTimes(GetWindowsVersion(), SystemTimesFunction() != nullptr))
    return std::make_unique<TCpuUsageViaSystemTimes>(ReadSystemTimes);
  return std::make_unique<TCpuUsageViaLibrary>(SystemProcessorCounters(), GetWindowsVersion());
}
