#include "items/events/uEventBattery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeMachine.h"
#include "support/SimulatedLoop.h"

namespace {

// The first value is the power supply state, 0 for offline and 1 for online; the second is the
// charge in percent, where 255 means unknown.
constexpr TSystemPowerReading OnBattery(uint8_t percent) { return {0, percent}; }
constexpr TSystemPowerReading OnMains(uint8_t percent) { return {1, percent}; }

class BatteryTest : public testing::Test {
protected:
  // Loading settings replaces the defaults of a new event instead of adding to them: a key that is
  // absent counts as False. An empty string therefore turns both checks off, and a level check
  // without BATTERYLEVELBELOW waits for a level above the limit.
  std::unique_ptr<TZeEventBattery> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventBattery>();
    event->SetSettingsString(settings);
    return event;
  }

  TSimulatedLoop Loop;
  // An empty Reading plays a failed system call, and Reads counts how often the event asked.
  TFakePowerStatus Status;
};

TEST_F(BatteryTest, NewEventWaitsForALowBatteryOffTheMains) {
  auto event = TZeEventObject::Create<TZeEventBattery>();
  EXPECT_EQ(event->ID(), "Battery");
  EXPECT_EQ(event->Name(), "Battery");
  EXPECT_EQ(event->GetSettingsString(),
            "CHECKBATTERYLEVEL=True;BATTERYLEVELBELOW=True;BATTERYLEVELPERCENTAGE=5;CHECKPOWERSUPPLYSTATE=True;"
            "POWERSUPPLYSTATEONLINE=False;");
  EXPECT_EQ(event->GetDescription(), "Level below 5%, Power supply offline");
}

// One reading per five-second check; Met lists the state after each check, Status the last text.
TEST_F(BatteryTest, ScriptedReadingsGiveTheStateAtEachCheck) {
  const char* const Defaults = nullptr;  // a new event's own settings
  const struct {
    const char* Settings;
    std::vector<std::optional<TSystemPowerReading>> Readings;
    std::string Met;
    const char* Status;
  } cases[] = {
      {Defaults, {OnBattery(4)}, "1", "Battery level: 4%, Power supply offline"},
      {Defaults, {OnBattery(5)}, "0", "Battery level: 5%, Power supply offline"},
      {Defaults, {OnMains(4)}, "0", "Battery level: 4%, Power supply online"},
      {Defaults,
       {OnBattery(6), OnBattery(4), OnMains(4), OnBattery(3)},
       "0101",
       "Battery level: 3%, Power supply offline"},
      {"CHECKBATTERYLEVEL=True;BATTERYLEVELPERCENTAGE=80;",
       {OnMains(81), OnMains(80), OnBattery(90)},
       "101",
       "Battery level: 90%"},
      {"CHECKBATTERYLEVEL=True;BATTERYLEVELBELOW=True;BATTERYLEVELPERCENTAGE=101;",
       {OnMains(255)},
       "0",
       "Battery level is unknown"},
      {"CHECKPOWERSUPPLYSTATE=True;POWERSUPPLYSTATEONLINE=True;",
       {OnMains(50), OnBattery(50), OnMains(49)},
       "101",
       "Power supply online"},
      {"CHECKPOWERSUPPLYSTATE=True;", {OnMains(50), OnBattery(50)}, "01", "Power supply offline"},
      {"", {OnBattery(1), OnMains(100)}, "00", ""},  // both checks off
      // A failed call or a state the system does not know meets no condition, whichever is wanted.
      {"CHECKPOWERSUPPLYSTATE=True;POWERSUPPLYSTATEONLINE=True;",
       {std::nullopt, OnMains(9)},
       "01",
       "Power supply online"},
      {"CHECKPOWERSUPPLYSTATE=True;", {std::nullopt}, "0", "Power supply state is unknown"},
      {"CHECKPOWERSUPPLYSTATE=True;POWERSUPPLYSTATEONLINE=True;",
       {TSystemPowerReading{255, 9}},
       "0",
       "Power supply state is unknown"},
      {Defaults, {std::nullopt, OnBattery(2)}, "01", "Battery level: 2%, Power supply offline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings ? c.Settings : "defaults");
    auto event = c.Settings == Defaults ? TZeEventObject::Create<TZeEventBattery>() : NewEvent(c.Settings);
    event->Start();
    Status.Reading = c.Readings.front();
    Loop.RunFor(4'999);
    EXPECT_EQ(event->GetStatusText(), "");  // no reading during the first five seconds
    std::string met;
    for (const auto& reading : c.Readings) {
      Status.Reading = reading;
      Loop.RunFor(met.empty() ? 1 : 5'000);
      met += event->Triggered() ? "1" : "0";
    }
    EXPECT_EQ(met, c.Met);
    EXPECT_EQ(event->GetStatusText(), c.Status);
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

TEST_F(BatteryTest, OlderSettingsWithAPercentageLoadAsABatteryBelowIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"PERCENTAGE=10;OFFLINEONLY=True;", "Level below 10%, Power supply offline"},
      {"PERCENTAGE=10;", "Level below 10%"},
      // The current keys are not read beside an older percentage.
      {"PERCENTAGE=10;BATTERYLEVELBELOW=False;POWERSUPPLYSTATEONLINE=True;", "Level below 10%"},
      {"CHECKBATTERYLEVEL=True;BATTERYLEVELPERCENTAGE=30;CHECKPOWERSUPPLYSTATE=True;POWERSUPPLYSTATEONLINE=True;",
       "Level above 30%, Power supply online"},
      {"", ""},
  };
  for (const auto& [settings, description] : cases)
    EXPECT_EQ(NewEvent(settings)->GetDescription(), description) << settings;
  auto older = NewEvent("PERCENTAGE=10;OFFLINEONLY=True;");
  EXPECT_EQ(older->GetSettingsString(),
            "CHECKBATTERYLEVEL=True;BATTERYLEVELBELOW=True;BATTERYLEVELPERCENTAGE=10;CHECKPOWERSUPPLYSTATE=True;"
            "POWERSUPPLYSTATEONLINE=False;");
}

// Stopping ends the checks but leaves the flag: a minute at 90% does not clear what the check at
// 10% set. The next start clears it.
TEST_F(BatteryTest, AStopKeepsTheLastStateAndAStartForgetsTheReading) {
  auto event = NewEvent("CHECKBATTERYLEVEL=True;BATTERYLEVELBELOW=True;BATTERYLEVELPERCENTAGE=20;");
  Status.Reading = OnBattery(10);
  event->Start();
  Loop.RunFor(5'000);
  EXPECT_TRUE(event->Triggered());
  event->Stop();
  Status.Reading = OnBattery(90);
  Loop.RunFor(60'000);
  EXPECT_TRUE(event->Triggered());
  // Taken just before the start, to show that Start itself reads nothing and leaves the first
  // reading to the check five seconds later.
  int reads = Status.Reads;
  event->Start();
  EXPECT_FALSE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "");
  EXPECT_EQ(Status.Reads, reads);
}

}  // namespace
