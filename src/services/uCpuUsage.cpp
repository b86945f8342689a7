#include "services/uCpuUsage.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "lib/SysUtils.h"

namespace {

// Initialized library samplers in the process.
std::atomic<int32_t> LibraryInstanceCount{0};

TCpuUsageFactory& InstalledFactory() {
  static TCpuUsageFactory factory;
  return factory;
}

double Clamp(double usage) { return std::clamp(usage, 0.0, 100.0); }

}  // namespace

double UsageBetween(const TSystemTimes& previous, const TSystemTimes& current) {
  if (current.Idle < previous.Idle || current.Kernel < previous.Kernel || current.User < previous.User) return 0;
  uint64_t idle = current.Idle - previous.Idle;
  uint64_t total = (current.Kernel - previous.Kernel) + (current.User - previous.User);
  if (total == 0) return 0;
  // The kernel time already contains the idle time, so idle is not added to the total. With
  // differences of idle 60, kernel 80 and user 20 the total is 100 and the load 40.
  return Clamp((1.0 - static_cast<double>(idle) / static_cast<double>(total)) * 100.0);
}

TCpuUsageViaSystemTimes::TCpuUsageViaSystemTimes(TSystemTimesReader reader) : FReader(std::move(reader)) {}

void TCpuUsageViaSystemTimes::Sample() {
  if (!FReader || !FReader(FCurrentTimes)) throw Exception(Format("[%s] Failed to collect usage data.", {ClassName}));
}

void TCpuUsageViaSystemTimes::Initialize() {
  Sample();
  FPreviousTimes = FCurrentTimes;
  FReady = true;
}

double TCpuUsageViaSystemTimes::GetUsage() {
  if (!FReady) throw Exception(Format("[%s] Not initialized.", {ClassName}));
  // The last sample must move to previous before Sample overwrites it; the measured interval is
  // the time between the two calls.
  FPreviousTimes = FCurrentTimes;
  Sample();
  return UsageBetween(FPreviousTimes, FCurrentTimes);
}

TCpuUsageViaLibrary::TCpuUsageViaLibrary(IProcessorCounters& counters, TWindowsVersion version)
    : FCounters(counters), FVersion(version) {}

TCpuUsageViaLibrary::~TCpuUsageViaLibrary() {
  // Only an initialized sampler holds the slot, so one that was refused gives nothing back.
  if (FReady) --LibraryInstanceCount;
}

void TCpuUsageViaLibrary::Initialize() {
  if (!FReady) {
    // Counting first and testing the result is one atomic step, so two threads cannot both take
    // the slot.
    if (++LibraryInstanceCount > 1) {
      --LibraryInstanceCount;
      throw Exception(Format("[%s] Another initialized instance detected.", {ClassName}));
    }
    FReady = true;
  }
  try {
    FCounters.Collect();
  } catch (...) {
    // A failed collection gives the slot back, also when this sampler was initialized earlier; it
    // must then be initialized again.
    --LibraryInstanceCount;
    FReady = false;
    throw;
  }
}

double TCpuUsageViaLibrary::GetUsage() {
  if (!FReady) throw Exception(Format("[%s] Not initialized.", {ClassName}));
  FCounters.Collect();
  int32_t count = FCounters.Count();
  // With five instances from Windows 2000 on, the fifth is the total and four are averaged;
  // counting it would weigh the load twice.
  if (count > 1 && FVersion >= wvWin2000) --count;
  if (count < 2) return Clamp(FCounters.Usage(0) * 100.0);
  double sum = 0;
  for (int32_t i = 0; i < count; ++i) sum += FCounters.Usage(i);
  // Fractions of 0.5, 0.25, 0.25 and 0 add up to 1, which gives 25 percent over four processors.
  return Clamp(sum * 100.0 / count);
}

bool UseSystemTimes(TWindowsVersion version, bool systemTimesFound) { return version >= wvWinXP && systemTimesFound; }

std::unique_ptr<TCpuUsage> CreateCpuUsage() {
  const TCpuUsageFactory& factory = InstalledFactory();
  return factory ? factory() : CreatePlatformCpuUsage();
}

TCpuUsageFactory SetCpuUsageFactory(TCpuUsageFactory factory) {
  return std::exchange(InstalledFactory(), std::move(factory));
}
