#include "services/uPerformanceCounters.h"

#include <gtest/gtest.h>

#include "support/FakeUsageSamplers.h"

namespace {

class PerformanceCountersTest : public testing::Test {
protected:
  void Set(const std::string& key, TFakeSwitchRegistry::TValue value) {
    Registry.Values[{key, DisablePerformanceCountersValue}] = value;
  }
  const std::string Disk = ServicePerformanceKey("PerfDisk");
  TFakeSwitchRegistry Registry;
};

TEST_F(PerformanceCountersTest, OnlyADwordOfOneSwitchesOff) {
  EXPECT_EQ(Disk, "SYSTEM\\CurrentControlSet\\Services\\PerfDisk\\Performance");
  const struct {
    TFakeSwitchRegistry::TValue Global, Service;
    bool Disabled;
  } cases[] = {
      {{true, 0}, {true, 0}, false}, {{true, 1}, {true, 0}, true},    {{true, 0}, {true, 1}, true},
      {{true, 2}, {true, 2}, false}, {{false, 1}, {false, 1}, false},  // text "1", not a DWORD
  };
  for (const auto& c : cases) {
    Set(PerflibKey, c.Global);
    Set(Disk, c.Service);
    EXPECT_EQ(PerformanceCountersDisabled({"PerfDisk"}), c.Disabled);
  }
  Registry.Values.clear();
  EXPECT_FALSE(PerformanceCountersDisabled({"PerfDisk"}));  // no values at all
  Set(ServicePerformanceKey(""), {true, 1});
  EXPECT_FALSE(ServiceCountersDisabled(""));
}

TEST_F(PerformanceCountersTest, EnablingWritesTheServicesThenTheGlobalSwitchWhereTheKeysExist) {
  Registry.Keys = {PerflibKey, Disk};
  Set(PerflibKey, {true, 1});
  Set(Disk, {true, 1});
  EnablePerformanceCounters({"PerfDisk"});
  EXPECT_EQ(Registry.Writes, (std::vector<std::string>{Disk, PerflibKey}));
  EXPECT_FALSE(PerformanceCountersDisabled({"PerfDisk"}));

  // A service without its Performance key: only the global switch is written.
  Registry.Keys = {PerflibKey};
  Registry.Writes.clear();
  EnablePerformanceCounters({"PerfDisk"});
  EXPECT_EQ(Registry.Writes, (std::vector<std::string>{PerflibKey}));

  // The empty name writes nothing, so the second write counted below is the global one. It leaves
  // the global switch at 1, which the read-only step then fails to clear.
  SetServiceCountersDisabled("", true);
  SetGlobalCountersDisabled(true);
  EXPECT_TRUE(GlobalCountersDisabled());
  EXPECT_EQ(Registry.Writes.size(), 2u);

  // Without the rights nothing changes and nothing is said: asking again tells.
  Registry.ReadOnly = true;
  EnablePerformanceCounters({"PerfDisk"});
  EXPECT_TRUE(PerformanceCountersDisabled({"PerfDisk"}));
}

}  // namespace
