/*
 * Checks the disk rates computed from two counter samples, where the byte difference is divided by
 * the time between them in ticks of the given frequency. A second test reads through a source made
 * while a fake is in place. A rate that cannot be computed is NaN, while a falling counter gives a
 * negative rate.
 */
#include "services/uWMI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/FakeUsageSamplers.h"

namespace {

TLogicalDiskCounters Sample(int64_t timestamp, int64_t frequency, int64_t read, int64_t written) {
  TLogicalDiskCounters counters;
  counters.Timestamp_PerfTime = timestamp;
  counters.Frequency_PerfTime = frequency;
  counters.DiskReadBytesPerSec = read;
  counters.DiskWriteBytesPerSec = written;
  counters.DiskBytesPerSec = read + written;
  return counters;
}

TEST(DiskRates, BytesPerSecondBetweenTwoSamples) {
  const int64_t f = 10'000'000;
  const TLogicalDiskCounters p = Sample(5 * f, f, 1000, 500);
  EXPECT_DOUBLE_EQ(DiskReadRate(p, Sample(6 * f, f, 1000 + 1048576, 500)), 1048576);
  // 4096 bytes over two seconds.
  EXPECT_DOUBLE_EQ(DiskWriteRate(p, Sample(7 * f, f, 1000, 500 + 4096)), 2048);
  // The later sample is taken at 5.5 seconds: 100 bytes read and 100 written in half a second make
  // 400.
  EXPECT_DOUBLE_EQ(DiskTotalRate(p, Sample(f * 11 / 2, f, 1100, 600)), 400);
  EXPECT_LT(DiskReadRate(p, Sample(6 * f, f, 0, 0)), 0);  // a counter that went back
  // Samples without time between them, or without a frequency, give no rate.
  EXPECT_TRUE(std::isnan(DiskReadRate(p, Sample(5 * f, f, 2000, 500))));
  EXPECT_TRUE(std::isnan(DiskReadRate(p, Sample(4 * f, f, 2000, 500))));
  EXPECT_TRUE(std::isnan(DiskReadRate(p, Sample(6 * f, 0, 2000, 500))));
  EXPECT_TRUE(std::isnan(DiskReadRate(Sample(0, 0, 0, 0), Sample(6 * f, f, 2000, 500))));
  // Counters near the ends of their range do not overflow.
  EXPECT_DOUBLE_EQ(DiskReadRate(Sample(0, 1, INT64_MIN, 0), Sample(1, 1, INT64_MIN + 10, 0)), 10);
}

TEST(DiskRates, AnInstalledFactoryMakesTheSources) {
  TFakeDiskCounters disk;
  // The empty sample stands for a failed read, which the source must report as false and the fake
  // must still count.
  disk.Samples = {std::nullopt};
  std::unique_ptr<IDiskCounterSource> source = CreateDiskCounterSource();
  TLogicalDiskCounters counters;
  EXPECT_FALSE(source->GetLogicalDiskCounters(counters));
  EXPECT_EQ(disk.Reads, 1);
}

}  // namespace
