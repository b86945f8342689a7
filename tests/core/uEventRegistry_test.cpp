/*
 * Checks the global list EventTypes and the functions that search it and create events by ID,
 * including the older ID of the battery event. The fixture's tests use fake types from
 * TFakeRegistry, while the last one registers the program's own types and empties the list again.
 * Each of them keeps a simulated loop alive around the events, which have timers.
 */
#include "core/uEventRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

// Every event type of the program, in the order the items dialog offers them.
const std::vector<std::string> kEventTypeOrder = {
    "Countdown",     "OnTime",       "Weekly",        "WinampStops", "CPUUsage",  "NetworkUsage",
    "HardDiskUsage", "UserInactive", "Battery",       "Window",      "Process",   "ProgramOutput",
    "PingStops",     "Port",         "FileSizeLimit", "Lid",         "FullScreen"};

class EventRegistryTest : public testing::Test {
protected:
  TSimulatedLoop Loop;
  TFakeRegistry Registry;
};

TEST_F(EventRegistryTest, TypesAreFoundByIDIgnoringCaseAndByTheOldBatteryID) {
  const std::pair<const char*, int> cases[] = {
      {"FakeEvent", 0},  {"fakeevent", 0},   {"battery", 1},  {"BATTERY", 1},
      {"BatteryLow", 1}, {"batterylow", -1}, {"Nothing", -1}, {"", -1},
  };
  for (const auto& [id, index] : cases) {
    // "BatteryLow" is turned into "Battery" only when written exactly so, although the search
    // itself ignores case. That is why "BATTERY" is found at 1 and "batterylow" gives -1.
    EXPECT_EQ(IndexOfEventType(id), index) << id;
    EXPECT_EQ(FindEventType(id), index < 0 ? nullptr : EventTypes[index].get()) << id;
  }
  EXPECT_EQ(NormalizeEventTypeID("BatteryLow"), "Battery");
  EXPECT_EQ(NormalizeEventTypeID("batterylow"), "batterylow");
}

TEST_F(EventRegistryTest, CreateEventByIDGivesANewEventWithTheTypesDefaults) {
  // Gives the prototype a schedule of its own, so that an event copied from it would differ from
  // the fresh one compared below.
  FindEventType("Battery")->SetSettingsString("SCHEDULE=42:1;");
  std::unique_ptr<TZeEventObject> event = CreateEventByID("BatteryLow");
  ASSERT_NE(event, nullptr);
  EXPECT_NE(event.get(), EventTypes[1].get());
  EXPECT_NE(dynamic_cast<TFakeBatteryEvent*>(event.get()), nullptr);
  // Compared with a newly created event rather than a fixed text, so the test does not depend on
  // what the defaults are.
  EXPECT_EQ(event->GetSettingsString(), TZeEventObject::Create<TFakeBatteryEvent>()->GetSettingsString());
  EXPECT_EQ(CreateEventByID("Unknown"), nullptr);
}

TEST(EventTypes, TheProgramsTypesKeepTheirOrderAndStartFresh) {
  TSimulatedLoop loop;
  RegisterEventTypes();
  RegisterEventTypes();  // empties the list first
  std::vector<std::string> ids;
  for (const auto& prototype : EventTypes) ids.push_back(prototype->ID());
  auto position = kEventTypeOrder.begin();
  for (const std::string& id : ids) {
    // Starts behind the last hit, so a type may be absent, but one that is repeated or out of
    // order is not found and stops the test.
    position = std::find(position, kEventTypeOrder.end(), id);
    ASSERT_NE(position, kEventTypeOrder.end()) << id << " is unknown, twice or out of order";
    ++position;
  }
  for (const auto& prototype : EventTypes) {
    SCOPED_TRACE(prototype->ID());
    std::unique_ptr<TZeEventObject> event = CreateEventByID(prototype->ID());
    EXPECT_FALSE(event->Name().empty());
    EXPECT_FALSE(event->Active());
    EXPECT_FALSE(event->Triggered());
    // A new event must be idle: its timer has the interval of 1000 but does not run yet.
    EXPECT_FALSE(event->Timer().Enabled());
    EXPECT_EQ(event->Timer().Interval(), 1000u);
    EXPECT_EQ(event->Clone(true)->GetSettingsString(), event->GetSettingsString());
  }
  // Empties the global list while the loop declared at the top of this test still exists.
  FreeEventList(EventTypes);
  EXPECT_TRUE(EventTypes.empty());
}

}  // namespace
