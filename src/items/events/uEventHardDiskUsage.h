// The hard-disk usage event: the throughput of all logical disks together stays below a limit
// for a number of one-second checks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/events/uUsageEvent.h"
#include "lib/uTypes.h"
#include "services/uWMI.h"

struct THardDiskUsageConfig {
  int32_t Usage = 1024;  // the limit in KB/s
  int32_t Seconds = 10;  // consecutive checks needed
  TDiskDirection Direction = TDiskDirection::ddTotal;
  bool UseAverage = false;
};

class TZeEventHardDiskUsage : public TZeUsageEvent<THardDiskUsageConfig> {
public:
  // "Usage 1,234 KB/s outside of limit for 2 seconds" while active ("--" while no speed is
  // measured), else the empty text.
  std::string GetStatusText() const override;
  std::string GetDescription() const override;
  // KB/s; -1 while no speed is measured.
  double Speed() const { return FSpeed; }

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // A failed query (also one that WMI raises), a negative rate and one without time between the
  // samples measure nothing: the count and the triggered state stay.
  void DoTimer() override;
  void InitNames() override;
  // Raises when the disk counters are switched off or the first query finds no counters; the
  // errors of WMI pass on. Seconds below 1 become 1, and stay so in the settings.
  void DoStart() override;

private:
  // Bytes per second since the last good query; -1 when the query found nothing.
  double ReadRate();

  std::unique_ptr<IDiskCounterSource> FWMIHelper;
  TLogicalDiskCounters FPreviousCounters, FCurrentCounters;
  double FSpeed = -1;
};
