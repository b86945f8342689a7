// What the CPU, network and hard-disk usage events share: a check every second, an optional
// moving average of the last samples, and a count of consecutive checks beyond the limit that
// sets the triggered state once it reaches the number of seconds.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"
#include "services/uCircularSeries.h"

// "#,##0" with decimals 0, "#,##0.0" with 1: digits grouped by thousands.
std::string FormatGroupedNumber(double value, int decimals);

template <typename TRecord>
class TZeUsageEvent : public TZeConfigEvent<TRecord> {
public:
  int32_t Counter() const { return FCounter; }

protected:
  // Resets the count, fixes the seconds (below minimum becomes 1, kept in the settings), sizes
  // the average and arms the check timer.
  void StartChecks(int32_t& seconds, int32_t minimum, bool useAverage) {
    FCounter = 0;
    if (seconds < minimum) seconds = 1;
    // With 0 seconds (a hand-written settings string) the average holds the last sample alone,
    // since a series without room refuses every sample.
    if (useAverage) FSeries.SetCapacity(seconds > 0 ? seconds : 1);
    this->FTimer.SetInterval(1000);
    this->FTimer.SetEnabled(true);
  }
  void DoStop() override { FSeries.SetCapacity(0); }

  // The value to compare with the limit: the sample itself, or the mean of the last samples.
  double Compared(double sample, bool useAverage) {
    if (!useAverage) return sample;
    FSeries.Add(sample);
    return FSeries.Average();
  }
  // After each valid sample.
  void Count(bool beyondLimit, int32_t seconds) {
    FCounter = beyondLimit ? FCounter + 1 : 0;
    this->SetTriggered(FCounter >= seconds);
  }

  TNumericCircularSeries<double> FSeries;
  int32_t FCounter = 0;
};
