// The CPU usage event: the total processor load stays above or below a limit for a number of
// one-second checks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "items/events/uUsageEvent.h"
#include "services/uCpuUsage.h"

struct TCPUUsageConfig {
  bool Direction = false;   // true: above the limit; false: below
  int32_t Usage = 5;        // the limit in percent
  int32_t Seconds = 10;     // consecutive checks needed
  bool UseAverage = false;  // compare the mean of the last Seconds samples
};

class TZeEventCPUUsage : public TZeUsageEvent<TCPUUsageConfig> {
public:
  // "Usage 37% outside of limit for 2 seconds" while checking ("--" while the sampler has no
  // value), else the empty text.
  std::string GetStatusText() const override;
  // "Below 5% for 10 seconds", with " (Average)" when averaging.
  std::string GetDescription() const override;
  int32_t LastValue() const { return FLastValue; }

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // A sampler that failed (also at the start) gives no sample: the count and the triggered
  // state stay, the status shows "--", and the next check tries again.
  void DoTimer() override;
  void InitNames() override;
  // A negative number of seconds becomes 1, and stays so in the settings.
  void DoStart() override;

private:
  std::unique_ptr<TCpuUsage> FCpuUsage;
  int32_t FLastValue = 0;  // the last compared value, whole percent
  bool FHasValue = false;  // the sampler gave its last reading
};
