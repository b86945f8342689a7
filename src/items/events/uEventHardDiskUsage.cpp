#include "items/events/uEventHardDiskUsage.h"

#include <cmath>

#include "items/events/uUsageTexts.h"
#include "lib/SysUtils.h"
#include "services/uPerformanceCounters.h"

namespace {

constexpr TResourceString name_event_harddiskusage{"uplannerevents.name_event_harddiskusage", "Hard Disk Usage"};
constexpr TResourceString seventreadbelowvaluefornumseconds{"uplannerevents.seventreadbelowvaluefornumseconds",
                                                            "Read below %s for %s seconds"};
constexpr TResourceString seventwritebelowvaluefornumseconds{"uplannerevents.seventwritebelowvaluefornumseconds",
                                                             "Write below %s for %s seconds"};

}  // namespace

std::string TZeEventHardDiskUsage::GetStatusText() const {
  if (!Active()) return "";
  return UsageStatusText(SpeedText(FSpeed, 0), FCounter);
}

std::string TZeEventHardDiskUsage::GetDescription() const {
  // The general text stays for a direction that is neither read nor write.
  const TResourceString* format = &seventbelowvaluefornumseconds;
  if (FConfig.Direction == TDiskDirection::ddRead) format = &seventreadbelowvaluefornumseconds;
  if (FConfig.Direction == TDiskDirection::ddWrite) format = &seventwritebelowvaluefornumseconds;
  return UsageDescription(*format, SpeedLimitText(FConfig.Usage), FConfig.Seconds, FConfig.UseAverage);
}

const TSettingsKeys<THardDiskUsageConfig>& TZeEventHardDiskUsage::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Usage", &TConfig::Usage)
                               .Add("Seconds", &TConfig::Seconds)
                               .Add("Direction", &TConfig::Direction)
                               .Add("UseAverage", &TConfig::UseAverage);
  return keys;
}

void TZeEventHardDiskUsage::InitNames() {
  FID = "HardDiskUsage";
  FName = name_event_harddiskusage;
  FWMIHelper = CreateDiskCounterSource();
}

void TZeEventHardDiskUsage::DoStart() {
  if (PerformanceCountersDisabled({"PerfDisk"})) throw Exception("Disk performance counters are disabled");
  if (!FWMIHelper->GetLogicalDiskCounters(FPreviousCounters)) throw Exception("Failed to get logical disk information");
  FSpeed = -1;
  StartChecks(FConfig.Seconds, 1, FConfig.UseAverage);
}

void TZeEventHardDiskUsage::DoTimer() {
  double rate;
  try {
    rate = ReadRate();
  } catch (const Exception&) { rate = -1; }
  if (!(rate >= 0) || !std::isfinite(rate)) {
    FSpeed = -1;
    return;
  }
  FSpeed = Compared(rate / 1024.0, FConfig.UseAverage);
  Count(FSpeed < FConfig.Usage, FConfig.Seconds);
}

double TZeEventHardDiskUsage::ReadRate() {
  if (!FWMIHelper->GetLogicalDiskCounters(FCurrentCounters)) return -1;
  double rate;
  switch (FConfig.Direction) {
    case TDiskDirection::ddRead:
      rate = DiskReadRate(FPreviousCounters, FCurrentCounters);
      break;
    case TDiskDirection::ddWrite:
      rate = DiskWriteRate(FPreviousCounters, FCurrentCounters);
      break;
    default:
      rate = DiskTotalRate(FPreviousCounters, FCurrentCounters);
  }
  FPreviousCounters = FCurrentCounters;
  return rate;
}
