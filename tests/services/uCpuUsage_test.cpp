#include "services/uCpuUsage.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "lib/SysUtils.h"

namespace {

TEST(CpuUsage, UsageBetweenTwoSamplesOfTheSystemTimes) {
  const TSystemTimes start{1000, 5000, 2000};
  const struct {
    TSystemTimes Current;
    double Usage;
  } cases[] = {
      {{1000, 5000, 2000}, 0},   // no time between them
      {{1250, 5500, 2500}, 75},  // idle 250 of 1000
      {{2000, 6000, 2000}, 0},   // idle all the time
      {{3000, 6000, 2000}, 0},   // idle beyond kernel plus user
      {{1000, 6000, 3000}, 100},
      {{900, 6000, 3000}, 0},   // the idle count went back
      {{1100, 4000, 9000}, 0},  // the kernel count went back
      {{1000 + 1, 5000 + 3, 2000}, 100.0 * 2 / 3},
  };
  for (const auto& c : cases) {
    double usage = UsageBetween(start, c.Current);
    EXPECT_NEAR(usage, c.Usage, 1e-9) << c.Current.Idle << " " << c.Current.Kernel << " " << c.Current.User;
    EXPECT_GE(usage, 0);
    EXPECT_LE(usage, 100);
  }
  // Differences beyond the range of a signed 64-bit number still give a percentage.
  EXPECT_NEAR(UsageBetween({0, 0, 0}, {uint64_t(1) << 62, uint64_t(1) << 62, uint64_t(1) << 62}), 50, 1e-9);
}

TEST(CpuUsage, TheSystemTimesSamplerMeasuresBetweenItsSamples) {
  std::deque<std::optional<TSystemTimes>> script = {TSystemTimes{0, 100, 100}, TSystemTimes{50, 200, 200}, std::nullopt,
                                                    TSystemTimes{150, 400, 400}};
  TCpuUsageViaSystemTimes sampler([&](TSystemTimes& times) {
    std::optional<TSystemTimes> next = script.front();
    script.pop_front();
    if (next) times = *next;
    return next.has_value();
  });
  try {
    sampler.GetUsage();
    ADD_FAILURE();
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "[TCpuUsageViaSystemTimes] Not initialized."); }
  EXPECT_FALSE(sampler.Initialized());
  sampler.Initialize();
  EXPECT_TRUE(sampler.Initialized());
  EXPECT_DOUBLE_EQ(sampler.GetUsage(), 75);  // idle 50 of 200
  try {
    sampler.GetUsage();
    ADD_FAILURE();
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "[TCpuUsageViaSystemTimes] Failed to collect usage data."); }
  // The failed sample is skipped: the next one measures from the last good one.
  EXPECT_DOUBLE_EQ(sampler.GetUsage(), 75);  // idle 100 of 400

  TCpuUsageViaSystemTimes failing([](TSystemTimes&) { return false; });
  EXPECT_THROW(failing.Initialize(), Exception);
  EXPECT_FALSE(failing.Initialized());
}

// Counters of a fixed number of instances with fixed busy fractions.
class TFakeProcessorCounters : public IProcessorCounters {
public:
  explicit TFakeProcessorCounters(std::vector<double> usages) : Usages(std::move(usages)) {}
  void Collect() override {
    // Counted before the failure is raised, so a failed collection counts as well.
    ++Collections;
    if (Fails) throw Exception("Unable to read performance data");
  }
  int32_t Count() override { return static_cast<int32_t>(Usages.size()); }
  // An index outside the list raises through at, so a sampler that reads too far fails the test.
  double Usage(int32_t index) override { return Usages.at(index); }
  std::vector<double> Usages;
  int Collections = 0;
  bool Fails = false;
};

TEST(CpuUsage, TheLibrarySamplerAveragesTheProcessorsWithoutTheTotalInstance) {
  const struct {
    std::vector<double> Usages;
    TWindowsVersion Version;
    double Usage;
  } cases[] = {
      {{0.4}, wvWinXP, 40},
      {{0.3, 0.9}, wvWinXP, 30},         // one processor and "_Total"
      {{0.2, 0.4, 0.9}, wvWin2000, 30},  // two processors and "_Total"
      {{0.2, 0.4}, wvWinNT4, 30},        // no "_Total" before Windows 2000
      {{1.5}, wvWinXP, 100},             // clamped
      {{-0.5}, wvWinXP, 0},
  };
  for (const auto& c : cases) {
    TFakeProcessorCounters counters(c.Usages);
    TCpuUsageViaLibrary sampler(counters, c.Version);
    sampler.Initialize();
    EXPECT_DOUBLE_EQ(sampler.GetUsage(), c.Usage);
    EXPECT_EQ(counters.Collections, 2);
  }
}

TEST(CpuUsage, OnlyOneLibrarySamplerIsInitializedAtATime) {
  TFakeProcessorCounters counters({0.5});
  auto first = std::make_unique<TCpuUsageViaLibrary>(counters, wvWinXP);
  TCpuUsageViaLibrary second(counters, wvWinXP);
  try {
    second.GetUsage();
    ADD_FAILURE();
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "[TCpuUsageViaLibrary] Not initialized."); }
  first->Initialize();
  first->Initialize();  // again: a fresh collection, no second instance
  try {
    second.Initialize();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "[TCpuUsageViaLibrary] Another initialized instance detected.");
  }
  first.reset();
  second.Initialize();
  EXPECT_TRUE(second.Initialized());
}

TEST(CpuUsage, AFailedFirstCollectionLeavesNoInstanceCounted) {
  TFakeProcessorCounters counters({0.5});
  counters.Fails = true;
  TCpuUsageViaLibrary first(counters, wvWinXP);
  // The first sampler stays alive to the end of the test. If its failure kept the place taken, the
  // second Initialize below would raise.
  EXPECT_THROW(first.Initialize(), Exception);
  EXPECT_FALSE(first.Initialized());
  counters.Fails = false;
  TCpuUsageViaLibrary second(counters, wvWinXP);
  second.Initialize();
  EXPECT_TRUE(second.Initialized());
}

TEST(CpuUsage, TheSystemTimesServeFromWindowsXPWhenTheFunctionIsThere) {
  EXPECT_TRUE(UseSystemTimes(wvWinXP, true));
  EXPECT_TRUE(UseSystemTimes(wvWin10, true));
  EXPECT_FALSE(UseSystemTimes(wvWin10, false));
  EXPECT_FALSE(UseSystemTimes(wvWin2000, true));
  EXPECT_FALSE(UseSystemTimes(wvUnknown, true));  // for example version 6.4
}

TEST(CpuUsage, AnInstalledFactoryMakesTheSamplers) {
  int made = 0;
  // The setter returns the factory that was installed before, which the test puts back at the end.
  TCpuUsageFactory previous = SetCpuUsageFactory([&] {
    ++made;
    return std::make_unique<TCpuUsageViaSystemTimes>([](TSystemTimes&) { return true; });
  });
  std::unique_ptr<TCpuUsage> sampler = CreateCpuUsage();
  EXPECT_EQ(made, 1);
  // The factory only makes the sampler; initializing it is left to the caller.
  EXPECT_FALSE(sampler->Initialized());
  // The lambda refers to the local made, so it must not stay installed after this test.
  SetCpuUsageFactory(previous);
  EXPECT_NE(CreateCpuUsage(), nullptr);
  EXPECT_EQ(made, 1);
}

}  // namespace
