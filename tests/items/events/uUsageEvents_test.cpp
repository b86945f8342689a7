// The CPU, network and hard-disk usage events on the simulated loop, fed by scripted samplers: a
// table of readings per case gives, check by check, the status text and the triggered state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/events/uEventCPUUsage.h"
#include "items/events/uEventHardDiskUsage.h"
#include "items/events/uEventNetworkUsage.h"
#include "support/FakeUsageSamplers.h"
#include "support/SimulatedLoop.h"

namespace {

// What one check shows.
struct TCheck {
  std::string Status;
  bool Triggered;
};

template <typename TEvent>
class TUsageEventTest : public testing::Test {
protected:
  std::unique_ptr<TEvent> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<TEvent>();
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject&) { ++Changes; };
    return event;
  }
  // Runs one check per expected line and compares what it shows.
  void ExpectChecks(TEvent& event, const std::vector<TCheck>& checks) {
    for (size_t i = 0; i < checks.size(); ++i) {
      Loop.RunFor(1000);
      EXPECT_EQ(event.GetStatusText(), checks[i].Status) << "check " << i + 1;
      EXPECT_EQ(event.Triggered(), checks[i].Triggered) << "check " << i + 1;
    }
    EXPECT_TRUE(Loop.EscapedExceptions.empty());
  }
  // A new event with the settings, started (showing startStatus), checked and stopped.
  void RunCase(const std::string& settings, const std::string& startStatus, const std::vector<TCheck>& checks) {
    SCOPED_TRACE(settings);
    auto event = NewEvent(settings);
    event->Start();
    EXPECT_EQ(event->GetStatusText(), startStatus);
    ExpectChecks(*event, checks);
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
  }

  TSimulatedLoop Loop;
  int Changes = 0;
};

using CpuUsageEventTest = TUsageEventTest<TZeEventCPUUsage>;
using NetworkUsageEventTest = TUsageEventTest<TZeEventNetworkUsage>;
using HardDiskUsageEventTest = TUsageEventTest<TZeEventHardDiskUsage>;

std::string Status(const std::string& value, int counter) {
  return "Usage " + value + " outside of limit for " + std::to_string(counter) + " seconds";
}

// ---- CPU

TEST_F(CpuUsageEventTest, NewEventHasItsDefaultsAndTexts) {
  TFakeCpuUsages cpu;
  auto event = TZeEventObject::Create<TZeEventCPUUsage>();
  EXPECT_EQ(event->ID(), "CPUUsage");
  EXPECT_EQ(event->Name(), "CPU Usage");
  EXPECT_EQ(event->GetSettingsString(), "DIRECTION=False;USAGE=5;SECONDS=10;USEAVERAGE=False;");
  EXPECT_EQ(event->GetDescription(), "Below 5% for 10 seconds");
  EXPECT_EQ(event->GetStatusText(), "");
  event->SetSettingsString("DIRECTION=True;USAGE=80;SECONDS=3;USEAVERAGE=True;");
  EXPECT_EQ(event->GetDescription(), "Above 80% for 3 seconds (Average)");
  event->SetSettingsString("");  // missing keys read as false and 0, not as the defaults
  EXPECT_EQ(event->GetSettingsString(), "DIRECTION=False;USAGE=0;SECONDS=0;USEAVERAGE=False;");
}

TEST_F(CpuUsageEventTest, SampleSequencesTriggerAtTheirCheck) {
  const struct {
    const char* Settings;
    std::vector<std::optional<double>> Loads;
    std::vector<TCheck> Checks;
  } cases[] = {
      {"DIRECTION=True;USAGE=50;SECONDS=3;",
       {60, 70, 80},
       {{Status("60%", 1), false}, {Status("70%", 2), false}, {Status("80%", 3), true}}},
      // 50 is not above 50 and starts the count again.
      {"DIRECTION=True;USAGE=50;SECONDS=3;",
       {60, 50, 60, 60, 60},
       {{Status("60%", 1), false},
        {Status("50%", 0), false},
        {Status("60%", 1), false},
        {Status("60%", 2), false},
        {Status("60%", 3), true}}},
      // Below the limit for two checks, then a busy one: untriggered again (what ALL needs).
      {"DIRECTION=False;USAGE=50;SECONDS=2;",
       {10, 10, 90, 20},
       {{Status("10%", 1), false}, {Status("10%", 2), true}, {Status("90%", 0), false}, {Status("20%", 1), false}}},
      // The average of the last two samples: 90, then (90 + 10) / 2.
      {"DIRECTION=True;USAGE=60;SECONDS=2;USEAVERAGE=True;",
       {90, 10, 100},
       {{Status("90%", 1), false}, {Status("50%", 0), false}, {Status("55%", 0), false}}},
      // Halves round to the even neighbour: 49.5 and 50.5 both compare as 50.
      {"DIRECTION=False;USAGE=51;SECONDS=2;", {49.5, 50.5}, {{Status("50%", 1), false}, {Status("50%", 2), true}}},
      {"DIRECTION=True;USAGE=49;SECONDS=1;", {48.5, 49.5}, {{Status("48%", 0), false}, {Status("50%", 1), true}}},
      // No seconds: met at the first sample whatever the load.
      {"DIRECTION=True;USAGE=50;SECONDS=0;", {10}, {{Status("10%", 0), true}}},
      {"DIRECTION=True;USAGE=50;SECONDS=0;USEAVERAGE=True;",
       {10, 30},
       {{Status("10%", 0), true}, {Status("30%", 0), true}}},
      // A failed reading keeps the count and the state; the next one counts on.
      {"DIRECTION=True;USAGE=50;SECONDS=2;",
       {60, std::nullopt, 70},
       {{Status("60%", 1), false}, {Status("--", 1), false}, {Status("70%", 2), true}}},
  };
  for (const auto& c : cases) {
    TFakeCpuUsages cpu;
    cpu.Loads.assign(c.Loads.begin(), c.Loads.end());
    RunCase(c.Settings, Status("0%", 0), c.Checks);
  }
}

TEST_F(CpuUsageEventTest, ASamplerWhoseFirstReadingFailsNeverTriggersAndTriesAgain) {
  TFakeCpuUsages cpu;
  cpu.InitializeResults = {false, false, true};
  cpu.Loads = {10};
  // With no seconds to wait, any counted check would trigger at once.
  auto event = NewEvent("DIRECTION=True;USAGE=50;SECONDS=0;");
  event->Start();  // the failure does not fail the start
  EXPECT_EQ(event->GetStatusText(), Status("--", 0));
  ExpectChecks(*event, {{Status("--", 0), false},  // tries again, fails
                        {Status("--", 0), false},  // succeeds: the interval starts here
                        {Status("10%", 0), true}});
  EXPECT_EQ(cpu.Initializes, 3);
  EXPECT_EQ(Changes, 1);
}

TEST_F(CpuUsageEventTest, NegativeSecondsStartAsOneAndAreSavedSo) {
  TFakeCpuUsages cpu;
  cpu.Loads = {90};
  auto event = NewEvent("DIRECTION=True;USAGE=50;SECONDS=-5;");
  event->Start();
  EXPECT_EQ(event->GetSettingsString(), "DIRECTION=True;USAGE=50;SECONDS=1;USEAVERAGE=False;");
  ExpectChecks(*event, {{Status("90%", 1), true}});
}

// A hand-edited settings string must not size the average's series at will (INT32_MAX seconds
// reserved 16 GiB, or failed the start with the library's bare message).
TEST_F(CpuUsageEventTest, AnAverageBeyondItsLongestFailsTheStartWithItsOwnText) {
  TFakeCpuUsages cpu;
  cpu.Loads = {90, 90};
  for (const char* seconds : {"86401", "2147483647"}) {
    SCOPED_TRACE(seconds);
    auto event = NewEvent(std::string("DIRECTION=True;USAGE=50;SECONDS=") + seconds + ";USEAVERAGE=True;");
    try {
      event->Start();
      ADD_FAILURE() << "started";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), std::string("An average cannot cover ") + seconds + " seconds; it covers at most 86400.");
    }
    EXPECT_FALSE(event->Timer().Enabled());
  }
  // Without the average no series is kept; the longest average starts.
  for (const char* settings : {"SECONDS=2147483647;USEAVERAGE=False;", "SECONDS=86400;USEAVERAGE=True;"}) {
    auto event = NewEvent(std::string("DIRECTION=True;USAGE=50;") + settings);
    event->Start();
    ExpectChecks(*event, {{Status("90%", 1), false}});
    event->Stop();
  }
}

// ---- Network

class NetworkFixture : public NetworkUsageEventTest {
protected:
  NetworkFixture() {
    Ip.Rows = {TFakeIpHelper::Row(3, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}, "Other"),
               TFakeIpHelper::Row(7, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, "Wired")};
  }
  TFakeIpHelper Ip;
};

TEST_F(NetworkFixture, NewEventHasItsDefaultsAndTexts) {
  auto event = TZeEventObject::Create<TZeEventNetworkUsage>();
  EXPECT_EQ(event->ID(), "NetworkUsage");
  EXPECT_EQ(event->Name(), "Network Usage");
  EXPECT_EQ(event->GetSettingsString(), "INTERFACE=;USAGE=5;SECONDS=10;TRAFFIC=0;USEAVERAGE=False;");
  const std::pair<const char*, const char*> descriptions[] = {
      {"USAGE=5;SECONDS=10;TRAFFIC=0;", "Below 5 KB/s for 10 seconds"},
      {"USAGE=5;SECONDS=10;TRAFFIC=1;", "Download below 5 KB/s for 10 seconds"},
      {"USAGE=64;SECONDS=2;TRAFFIC=2;USEAVERAGE=True;", "Upload below 64 KB/s for 2 seconds (Average)"},
      {"USAGE=5;SECONDS=10;TRAFFIC=7;", "Below 5 KB/s for 10 seconds"},
  };
  for (const auto& [settings, description] : descriptions) {
    event->SetSettingsString(settings);
    EXPECT_EQ(event->GetDescription(), description) << settings;
  }
  event->SetSettingsString("TRAFFIC=7;");
  EXPECT_EQ(event->GetSettingsString(), "INTERFACE=;USAGE=0;SECONDS=0;TRAFFIC=7;USEAVERAGE=False;");
}

TEST_F(NetworkFixture, OctetSequencesTriggerAtTheirCheck) {
  using TReads = std::vector<std::optional<std::pair<uint32_t, uint32_t>>>;
  const uint32_t nearWrap = 4'294'967'000u;
  const struct {
    const char* Settings;
    TReads Reads;  // the first is read at the start
    std::vector<TCheck> Checks;
  } cases[] = {
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=2;TRAFFIC=0;",
       {{{0, 0}}, {{1024, 0}}, {{2048, 1024}}, {{12288, 1024}}},
       {{Status("1.0 KB/s", 1), false}, {Status("2.0 KB/s", 2), true}, {Status("10.0 KB/s", 0), false}}},
      // A received counter that wraps gives one check without speed; the next measures again.
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=2;TRAFFIC=1;",
       {{{nearWrap, 0}}, {{nearWrap + 100, 0}}, {{100, 0}}, {{1124, 0}}},
       {{Status("0.1 KB/s", 1), false}, {Status("--", 1), false}, {Status("1.0 KB/s", 2), true}}},
      // The total with a sent counter that went back (a reset interface) measures nothing,
      // although the received octets alone would outweigh it.
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=1;TRAFFIC=0;",
       {{{0, 500}}, {{4096, 10}}, {{5120, 20}}},
       {{Status("--", 0), false}, {Status("1.0 KB/s", 1), true}}},
      // Only the measured direction counts: a reset of the sent counter leaves a download alone.
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=1;TRAFFIC=1;",
       {{{0, 500}}, {{2048, 10}}},
       {{Status("2.0 KB/s", 1), true}}},
      // A failed read keeps the last row, so the next good one measures two seconds.
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=2;TRAFFIC=2;",
       {{{0, 0}}, {{0, 1024}}, std::nullopt, {{0, 1024 + 20480}}},
       {{Status("1.0 KB/s", 1), false}, {Status("--", 1), false}, {Status("10.0 KB/s", 0), false}}},
      {"INTERFACE=00-1A-2B-3C-4D-5E;USAGE=2000;SECONDS=3;TRAFFIC=0;USEAVERAGE=True;",
       {{{0, 0}}, {{1024 * 1234, 512}}, {{1024 * 1234, 512}}},
       {{Status("1,234.5 KB/s", 1), false}, {Status("617.2 KB/s", 2), false}}},
      // The address is compared without regard to case; no seconds trigger at the first sample.
      {"INTERFACE=00-1a-2b-3c-4d-5e;USAGE=5;SECONDS=0;", {{{0, 0}}, {{999999, 0}}}, {{Status("976.6 KB/s", 0), true}}},
  };
  for (const auto& c : cases) {
    Ip.Reads.assign(c.Reads.begin(), c.Reads.end());
    RunCase(c.Settings, Status("--", 0), c.Checks);
  }
}

TEST_F(NetworkFixture, AnInterfaceThatGoesAwayLeavesTheStateAsItWas) {
  Ip.Reads = {{{0, 0}}, {{0, 0}}};
  auto event = NewEvent("INTERFACE=00-1A-2B-3C-4D-5E;USAGE=5;SECONDS=1;");
  event->Start();
  ExpectChecks(*event, {{Status("0.0 KB/s", 1), true}});
  Ip.Rows.clear();
  ExpectChecks(*event, {{Status("--", 1), true}, {Status("--", 1), true}});
  EXPECT_EQ(Changes, 1);
}

TEST_F(NetworkFixture, StartFailsWithTheReason) {
  const struct {
    bool Loadable;
    const char* Interface;
    bool FirstReadFails;
    const char* Message;
  } cases[] = {
      {false, "00-1A-2B-3C-4D-5E", false, "Not able to load IP Helper library: iphlpapi.dll"},
      {true, "00-00-00-00-00-01", false, "Cannot get index for interface: 00-00-00-00-00-01"},
      {true, "00-1A-2B-3C-4D-5E", true, "Failed to collect data from interface: 00-1A-2B-3C-4D-5E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    Ip.Unload();
    Ip.Loadable = c.Loadable;
    Ip.Reads.clear();
    if (c.FirstReadFails) Ip.Reads.push_back(std::nullopt);
    auto event = NewEvent(std::string("INTERFACE=") + c.Interface + ";USAGE=5;SECONDS=1;");
    try {
      event->Start();
      ADD_FAILURE() << "started";
    } catch (const Exception& e) { EXPECT_EQ(e.Message(), c.Message); }
    EXPECT_FALSE(event->Timer().Enabled());
  }
}

// ---- Hard disk

class DiskFixture : public HardDiskUsageEventTest {
protected:
  TFakeDiskCounters Disk;
  TFakeSwitchRegistry Registry;
};

TEST_F(DiskFixture, NewEventHasItsDefaultsAndTexts) {
  auto event = TZeEventObject::Create<TZeEventHardDiskUsage>();
  EXPECT_EQ(event->ID(), "HardDiskUsage");
  EXPECT_EQ(event->Name(), "Hard Disk Usage");
  EXPECT_EQ(event->GetSettingsString(), "USAGE=1024;SECONDS=10;DIRECTION=0;USEAVERAGE=False;");
  EXPECT_EQ(event->GetDescription(), "Below 1024 KB/s for 10 seconds");
  event->SetSettingsString("USAGE=100;SECONDS=5;DIRECTION=1;");
  EXPECT_EQ(event->GetDescription(), "Read below 100 KB/s for 5 seconds");
  event->SetSettingsString("USAGE=100;SECONDS=5;DIRECTION=2;USEAVERAGE=True;");
  EXPECT_EQ(event->GetDescription(), "Write below 100 KB/s for 5 seconds (Average)");
  event->SetSettingsString("USAGE=100;SECONDS=5;DIRECTION=255;");
  EXPECT_EQ(event->GetDescription(), "Below 100 KB/s for 5 seconds");
}

TEST_F(DiskFixture, CounterSequencesTriggerAtTheirCheck) {
  using TSamples = std::vector<std::optional<TLogicalDiskCounters>>;
  auto at = TFakeDiskCounters::At;
  const int64_t KB = 1024;
  const struct {
    const char* Settings;
    TSamples Samples;  // the first is read at the start
    std::vector<TCheck> Checks;
  } cases[] = {
      {"USAGE=1024;SECONDS=2;DIRECTION=0;",
       {at(0, 0, 0), at(1000, 100 * KB, 0), at(2000, 200 * KB, 100 * KB), at(3000, 2000 * KB, 1000 * KB)},
       {{Status("100 KB/s", 1), false}, {Status("200 KB/s", 2), true}, {Status("2,700 KB/s", 0), false}}},
      {"USAGE=1024;SECONDS=1;DIRECTION=2;",
       {at(0, 0, 0), at(1000, 5000 * KB, 10 * KB)},
       {{Status("10 KB/s", 1), true}}},
      // The same time stamp twice, a counter that went back and a query without an object each
      // measure nothing; the next good sample measures from the last good one.
      {"USAGE=1024;SECONDS=3;DIRECTION=1;",
       {at(0, 0, 0), at(1000, 10 * KB, 0), at(1000, 20 * KB, 0), at(2000, 5 * KB, 0), std::nullopt,
        at(4000, 25 * KB, 0)},
       {{Status("10 KB/s", 1), false},
        {Status("--", 1), false},
        {Status("--", 1), false},
        {Status("--", 1), false},
        {Status("10 KB/s", 2), false}}},
      {"USAGE=1024;SECONDS=2;DIRECTION=1;USEAVERAGE=True;",
       {at(0, 0, 0), at(1000, 1000 * KB, 0), at(2000, 3000 * KB, 0)},
       {{Status("1,000 KB/s", 1), false}, {Status("1,500 KB/s", 0), false}}},
      // No seconds are stored as 1.
      {"USAGE=1024;SECONDS=0;", {at(0, 0, 0), at(1000, 0, 0)}, {{Status("0 KB/s", 1), true}}},
  };
  for (const auto& c : cases) {
    Disk.Samples.assign(c.Samples.begin(), c.Samples.end());
    RunCase(c.Settings, Status("--", 0), c.Checks);
  }
}

TEST_F(DiskFixture, AWMIFailureDuringChecksMeasuresNothingAndLeavesNoTick) {
  Disk.Samples = {TFakeDiskCounters::At(0, 0, 0), TFakeDiskCounters::At(2000, 0, 0)};
  Disk.Raises = {false, true};
  auto event = NewEvent("USAGE=1024;SECONDS=1;");
  event->Start();
  ExpectChecks(*event, {{Status("--", 0), false}, {Status("0 KB/s", 1), true}});
}

TEST_F(DiskFixture, StartFailsWhenTheCountersAreOffOrFindNothing) {
  auto event = NewEvent("USAGE=1024;SECONDS=-3;");
  Registry.Values[{ServicePerformanceKey("PerfDisk"), DisablePerformanceCountersValue}] = {true, 1};
  Disk.Samples = {TFakeDiskCounters::At(0, 0, 0)};
  try {
    event->Start();
    ADD_FAILURE() << "started with the counters off";
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "Disk performance counters are disabled"); }
  EXPECT_EQ(Disk.Reads, 0);
  Registry.Values.clear();
  Disk.Samples = {std::nullopt};
  try {
    event->Start();
    ADD_FAILURE() << "started without counters";
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "Failed to get logical disk information"); }
  Disk.Raises = {true};
  EXPECT_THROW(event->Start(), EWMIError);
  Disk.Samples = {TFakeDiskCounters::At(0, 0, 0)};
  event->Start();
  EXPECT_EQ(event->GetSettingsString(), "USAGE=1024;SECONDS=1;DIRECTION=0;USEAVERAGE=False;");
}

TEST(UsageEventTexts, NumbersAreGroupedByThousands) {
  const std::tuple<double, int, const char*> cases[] = {
      {0, 1, "0.0"},        {999.94, 1, "999.9"}, {999.96, 1, "1,000.0"},   {1234567.26, 1, "1,234,567.3"},
      {1023.6, 0, "1,024"}, {100, 0, "100"},      {-1234.5, 1, "-1,234.5"},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatGroupedNumber(value, decimals), text) << value;
}

TEST(UsageEventTexts, NumbersTakeTheSeparatorsGiven) {
  const struct {
    double Value;
    int Decimals;
    const char* Thousands;
    const char* Point;
    const char* Text;
  } cases[] = {
      {1234567.26, 1, ".", ",", "1.234.567,3"},
      {-1234.5, 1, ".", ",", "-1.234,5"},
      {999.94, 1, ".", ",", "999,9"},
      {1023.6, 0, ".", ",", "1.024"},
      {1234567.0, 1, "\xC2\xA0", ",",
       "1\xC2\xA0"
       "234\xC2\xA0"
       "567,0"},  // a no-break space
      {1234.5, 1, "", ".", "1234.5"},
      {12345.3, 1, "'", ".", "12'345.3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatGroupedNumber(c.Value, c.Decimals, c.Thousands, c.Point), c.Text) << c.Text;
}

}  // namespace
