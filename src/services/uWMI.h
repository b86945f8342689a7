// The raw disk performance counters of all logical disks together, and the bytes per second
// between two samples of them. Windows reads them over WMI (TWMIHelper); the hard-disk usage event
// reaches them through IDiskCounterSource, which tests replace.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "lib/SysUtils.h"

// The raw values of the "_Total" instance of the logical-disk counters.
struct TLogicalDiskCounters {
  int64_t AvgDiskBytesPerRead = 0, AvgDiskBytesPerRead_Base = 0;
  int64_t AvgDiskBytesPerTransfer = 0, AvgDiskBytesPerTransfer_Base = 0;
  int64_t AvgDiskBytesPerWrite = 0, AvgDiskBytesPerWrite_Base = 0;
  int64_t DiskBytesPerSec = 0, DiskReadBytesPerSec = 0, DiskWriteBytesPerSec = 0;  // cumulative bytes
  int64_t Timestamp_PerfTime = 0;  // the high-resolution counter at the sample
  int64_t Frequency_PerfTime = 0;  // its ticks per second
};

// Bytes per second of one counter between two samples. Samples that carry no time between them
// (the same or an earlier time stamp, or no frequency) give NaN, which the caller takes for a
// sample without a rate.
double DiskTotalRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current);
double DiskReadRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current);
double DiskWriteRate(const TLogicalDiskCounters& previous, const TLogicalDiskCounters& current);

// A failure of WMI itself: creating the locator, connecting, querying or reading a property.
class EWMIError : public Exception {
public:
  using Exception::Exception;
};

class IDiskCounterSource {
public:
  virtual ~IDiskCounterSource() = default;
  // True when a sample was read; false when the query yields no object. Raises EWMIError.
  virtual bool GetLogicalDiskCounters(TLogicalDiskCounters& counters) = 0;
};

// A new, unconnected source: the installed factory's, else the platform's.
std::unique_ptr<IDiskCounterSource> CreateDiskCounterSource();
using TDiskCounterSourceFactory = std::function<std::unique_ptr<IDiskCounterSource>()>;
// Installs a factory (empty: the platform's) and returns the one it replaces.
TDiskCounterSourceFactory SetDiskCounterSourceFactory(TDiskCounterSourceFactory factory);
// Windows: a TWMIHelper; Linux: a source whose every query raises.
std::unique_ptr<IDiskCounterSource> CreatePlatformDiskCounterSource();
