// The total processor load in percent, measured between two samples. Two samplers: one over the
// system's idle, kernel and user times, and one over the "Processor" object of the performance
// data (systems without the times function). CreateCpuUsage picks one per process.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/uWinVersion.h"

class TCpuUsage {
public:
  virtual ~TCpuUsage() = default;
  // A first sample has been taken.
  virtual bool Initialized() const = 0;
  // Takes a first sample, which starts a measuring interval; raises on failure.
  virtual void Initialize() = 0;
  // The load in percent (0 to 100) since the previous sample; takes a new sample and raises on
  // failure.
  virtual double GetUsage() = 0;
};

// The times the system reports, in 100-nanosecond units summed over all processors; the kernel
// time includes the idle time.
struct TSystemTimes {
  uint64_t Idle = 0, Kernel = 0, User = 0;
};

// The load between two samples of the system times. No time between them gives 0. A count that
// went backwards (a sample that does not follow the previous one) also gives 0, rather than the
// wrapped difference, which would read as a full or an idle processor.
double UsageBetween(const TSystemTimes& previous, const TSystemTimes& current);

// Reads the system times; false when they cannot be read.
using TSystemTimesReader = std::function<bool(TSystemTimes& times)>;

class TCpuUsageViaSystemTimes : public TCpuUsage {
public:
  static constexpr const char* ClassName = "TCpuUsageViaSystemTimes";
  explicit TCpuUsageViaSystemTimes(TSystemTimesReader reader);
  bool Initialized() const override { return FReady; }
  void Initialize() override;
  double GetUsage() override;

private:
  void Sample();
  TSystemTimesReader FReader;
  bool FReady = false;
  TSystemTimes FPreviousTimes, FCurrentTimes;
};

// The per-processor counters of the performance data (uProcessorCounters), as the library
// sampler uses them.
class IProcessorCounters {
public:
  virtual ~IProcessorCounters() = default;
  virtual void Collect() = 0;
  virtual int32_t Count() = 0;
  // The busy fraction (0 to 1) of one instance between the last two collections.
  virtual double Usage(int32_t index) = 0;
};

// The process's one set of performance-data counters.
IProcessorCounters& SystemProcessorCounters();

// The sampler over the performance data. The data is shared by the process, so only one of these
// may be initialized at a time.
class TCpuUsageViaLibrary : public TCpuUsage {
public:
  static constexpr const char* ClassName = "TCpuUsageViaLibrary";
  // The last instance is the "_Total" one from Windows 2000 on, and is then left out.
  TCpuUsageViaLibrary(IProcessorCounters& counters, TWindowsVersion version);
  ~TCpuUsageViaLibrary() override;
  bool Initialized() const override { return FReady; }
  void Initialize() override;
  double GetUsage() override;

private:
  IProcessorCounters& FCounters;
  TWindowsVersion FVersion;
  bool FReady = false;
};

// Whether the system-times sampler serves: from Windows XP on, and when the function is there.
bool UseSystemTimes(TWindowsVersion version, bool systemTimesFound);

// A new, uninitialized sampler, owned by the caller: the installed factory's, else the platform's.
std::unique_ptr<TCpuUsage> CreateCpuUsage();
using TCpuUsageFactory = std::function<std::unique_ptr<TCpuUsage>()>;
// Installs a factory (empty: the platform's) and returns the one it replaces; tests install fakes.
TCpuUsageFactory SetCpuUsageFactory(TCpuUsageFactory factory);
// The platform's sampler (Windows: chosen once by UseSystemTimes).
std::unique_ptr<TCpuUsage> CreatePlatformCpuUsage();
