// Linux builds carry the samplers for their tests only: the platform's sampler reads nothing.
#include "services/uCpuUsage.h"

std::unique_ptr<TCpuUsage> CreatePlatformCpuUsage() {
  return std::make_unique<TCpuUsageViaSystemTimes>([](TSystemTimes&) { return false; });
}
