#include "services/uWMI.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

double Rate(int64_t TLogicalDiskCounters::*counter, const TLogicalDiskCounters& previous,
            const TLogicalDiskCounters& current) {
  if (previous.Frequency_PerfTime <= 0 || current.Frequency_PerfTime <= 0)
    return std::numeric_limits<double>::quiet_NaN();
  long double seconds = static_cast<long double>(current.Timestamp_PerfTime) / current.Frequency_PerfTime -
                        static_cast<long double>(previous.Timestamp_PerfTime) / previous.Frequency_PerfTime;
  if (!(seconds > 0)) return std::numeric_limits<double>::quiet_NaN();
  // Taken modulo 2^64, so that no difference overflows; a counter that went back gives a
  // negative rate.
  auto bytes = static_cast<long double>(
      static_cast<int64_t>(static_cast<uint64_t>(current.*counter) - static_cast<uint64_t>(previous.*counter)));
  return static_cast<double>(bytes / seconds);
}

// Built on first use, so it is ready even for a call made during static initialization.
TDiskCounterSourceFactory& InstalledFactory() {
  static TDiskCounterSourceFactory factory;
  return factory;
}

}  // namespace

double DiskTotalRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current) {
  return Rate(&TLogicalDiskCounters::DiskBytesPerSec, previous, current);
}
double DiskReadRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current) {
  return Rate(&TLogicalDiskCounters::DiskReadBytesPerSec, previous, current);
}
double DiskWriteRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current) {
  return Rate(&TLogicalDiskCounters::DiskWriteBytesPerSec, previous, current);
}

std::unique_ptr<IDiskCounterSource> CreateDiskCounterSource() {
  const TDiskCounterSourceFactory& factory = InstalledFactory();
  return factory ? factory() : CreatePlatformDiskCounterSource();
}

TDiskCounterSourceFactory SetDiskCounterSourceFactory(TDiskCounterSourceFactory factory) {
  // The old factory is handed back, so a caller can reinstall it later.
  return std::exchange(InstalledFactory(), std::move(factory));
}
