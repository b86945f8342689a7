#include "items/events/uEventCPUUsage.h"

#include <cmath>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "items/events/uUsageTexts.h"

namespace {

constexpr TResourceString name_event_cpuusage{"uplannerevents.name_event_cpuusage", "CPU Usage"};
constexpr TResourceString seventabovevaluefornumseconds{"uplannerevents.seventabovevaluefornumseconds",
                                                        "Above %s for %s seconds"};

// Halves go to the even neighbour (the default rounding mode).
int32_t RoundPercent(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

std::string TZeEventCPUUsage::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  return UsageStatusText(FHasValue ? IntToStr(FLastValue) + "%" : "--", FCounter);
}

std::string TZeEventCPUUsage::GetDescription() const {
  const TResourceString& format = FConfig.Direction ? seventabovevaluefornumseconds : seventbelowvaluefornumseconds;
  return UsageDescription(format, IntToStr(FConfig.Usage) + "%", FConfig.Seconds, FConfig.UseAverage);
}

const TSettingsKeys<TCPUUsageConfig>& TZeEventCPUUsage::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Direction", &TConfig::Direction)
                               .Add("Usage", &TConfig::Usage)
                               .Add("Seconds", &TConfig::Seconds)
                               .Add("UseAverage", &TConfig::UseAverage);
  return keys;
}

void TZeEventCPUUsage::InitNames() {
  FID = "CPUUsage";
  FName = name_event_cpuusage;
  // DoStart and DoTimer use the sampler without a null test, so this method must run before them.
  FCpuUsage = CreateCpuUsage();
}

void TZeEventCPUUsage::DoStart() {
  FLastValue = 0;
  try {
    FCpuUsage->Initialize();
    FHasValue = true;
  } catch (const Exception&) { FHasValue = false; }
  StartChecks(FConfig.Seconds, 0, FConfig.UseAverage);
}

void TZeEventCPUUsage::DoTimer() {
  double sample;
  try {
    if (!FCpuUsage->Initialized()) {
      // The interval starts with this reading; the next check measures it.
      FCpuUsage->Initialize();
      return;
    }
    sample = FCpuUsage->GetUsage();
  } catch (const Exception&) {
    FHasValue = false;
    return;
  }
  FHasValue = true;
  // Rounding comes before the comparison, so the limit is tested against the value the status
  // shows. With "below 5", a load of 4.6 becomes 5 and does not count, while 4.5 becomes 4 and
  // does.
  FLastValue = RoundPercent(Compared(sample, FConfig.UseAverage));
  Count(FConfig.Direction ? FLastValue > FConfig.Usage : FLastValue < FConfig.Usage, FConfig.Seconds);
}
