// What the CPU, network and hard-disk usage events share: a check every second, an optional
// moving average of the last samples, and a count of consecutive checks beyond the limit that
// sets the triggered state once it reaches the number of seconds.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"
#include "services/uCircularSeries.h"

// "#,##0" with decimals 0, "#,##0.0" with 1: digits grouped by thousands, with the separators
// given, or with those of the user's locale.
std::string FormatGroupedNumber(double value, int decimals, const std::string& thousands, const std::string& point);
std::string FormatGroupedNumber(double value, int decimals);

// The most seconds an average covers, as the configuration frames offer: the series holds one
// sample per second, so a hand-written settings string must not size it at will.
constexpr int32_t kMaxAverageSeconds = 86400;
// Raises the event's error when an average is to cover more than kMaxAverageSeconds.
void CheckAverageSeconds(int32_t seconds);

template <typename TRecord>
class TZeUsageEvent : public TZeConfigEvent<TRecord> {
public:
  int32_t Counter() const { return FCounter; }

protected:
  // Resets the count, fixes the seconds (below minimum becomes 1, kept in the settings), sizes
  // the average and arms the check timer. Raises, arming nothing, when the average would cover
  // more than kMaxAverageSeconds.
  void StartChecks(int32_t& seconds, int32_t minimum, bool useAverage) {
    FCounter = 0;
    if (seconds < minimum) seconds = 1;
    if (useAverage) CheckAverageSeconds(seconds);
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
