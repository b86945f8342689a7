/*
 * Checks how event types are found, including the older battery ID, and that CreateEventByID
 * returns a new event with default settings.
 */
#include "core/uEventRegistry.h"

#include <gtest/gtest.h>

#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

class EventRegistryTest : public testing::Test {
protected:
  TSimulatedLoop Loop;
  TFakeRegistry Registry;
};

TEST_F(EventRegistryTest, TypesAreFoundByIDIgnoringCaseAndByTheOldBatteryID) {
  // The old ID is matched in its exact spelling only: BatteryLow becomes Battery and gives 1,
  // while batterylow is left alone and gives -1.
  const std::pair<const char*, int> cases[] = {
      {"FakeEvent", 0},  {"fakeevent", 0},   {"battery", 1},  {"BATTERY", 1},
      {"BatteryLow", 1}, {"batterylow", -1}, {"Nothing", -1}, {"", -1},
  };
  for (const auto& [id, index] : cases) {
    EXPECT_EQ(IndexOfEventType(id), index) << id;
    EXPECT_EQ(FindEventType(id), index < 0 ? nullptr : EventTypes[index].get()) << id;
  }
  EXPECT_EQ(NormalizeEventTypeID("BatteryLow"), "Battery");
  EXPECT_EQ(NormalizeEventTypeID("batterylow"), "batterylow");
}

TEST_F(EventRegistryTest, CreateEventByIDGivesANewEventWithTheTypesDefaults) {
  // The registered object gets another schedule first, so the comparison below fails if its
  // settings leak into the new event.
  FindEventType("Battery")->SetSettingsString("SCHEDULE=42:1;");
  std::unique_ptr<TZeEventObject> event = CreateEventByID("BatteryLow");
  ASSERT_NE(event, nullptr);
  EXPECT_NE(event.get(), EventTypes[1].get());
  EXPECT_NE(dynamic_cast<TFakeBatteryEvent*>(event.get()), nullptr);
  EXPECT_EQ(event->GetSettingsString(), TZeEventObject::Create<TFakeBatteryEvent>()->GetSettingsString());
  EXPECT_EQ(CreateEventByID("Unknown"), nullptr);
}

}  // namespace
