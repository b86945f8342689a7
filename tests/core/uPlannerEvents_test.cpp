/*
 * Checks the life of an event object: it is created idle, started so that its timer runs the
 * check, reports changes of its triggered flag, and can be stopped or cloned. The simulated loop
 * of the fixture supplies the time, so RunFor decides which entries of a SCHEDULE are reached. An
 * entry such as 100:1 sets the flag to 1 at 100 ms after the event's start.
 */
#include "core/uPlannerEvents.h"

#include <gtest/gtest.h>

#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

class EventTest : public testing::Test {
protected:
  std::unique_ptr<TFakeEvent> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<TFakeEvent>();
    event->SetSettingsString(settings);
    // The flag is stored as it stands during the call, so Changes keeps the order and direction of
    // the reports even if the flag moves on later.
    event->OnChange = [this](TZeEventObject& sender) { Changes.push_back({&sender, sender.Triggered()}); };
    return event;
  }

  TSimulatedLoop Loop;
  std::vector<std::pair<TZeEventObject*, bool>> Changes;
};

TEST_F(EventTest, NewEventIsIdleWithItsNamesDefaultsAndADisabledOneSecondTimer) {
  auto event = TZeEventObject::Create<TFakeEvent>();
  EXPECT_EQ(event->ID(), "FakeEvent");
  EXPECT_EQ(event->Name(), "Fake Event");
  EXPECT_FALSE(event->Active());
  EXPECT_FALSE(event->Triggered());
  EXPECT_FALSE(event->Timer().Enabled());
  EXPECT_EQ(event->Timer().Interval(), 1000u);
  EXPECT_EQ(event->Schedule, "1000:1");
  EXPECT_EQ(Loop.TimerCount(), 0u);
}

TEST_F(EventTest, TimerTicksRunTheCheckAndOnlyRealChangesAreReported) {
  auto event = NewEvent("SCHEDULE=100:1,200:1,300:0;");
  event->Start();
  EXPECT_TRUE(event->Active());
  EXPECT_TRUE(event->Timer().Enabled());
  // By 250 ms the schedule has said 1 twice, at 100 and at 200, but the second leaves the flag as
  // it was and adds no report. The 0 at 300 falls into the next 100 ms and gives the second one.
  Loop.RunFor(250);
  ASSERT_EQ(Changes.size(), 1u);
  EXPECT_EQ(Changes[0], std::make_pair(static_cast<TZeEventObject*>(event.get()), true));
  Loop.RunFor(100);
  ASSERT_EQ(Changes.size(), 2u);
  EXPECT_FALSE(Changes[1].second);
}

TEST_F(EventTest, StartClearsTheFlagSilentlyAndStopKeepsIt) {
  auto event = NewEvent("SCHEDULE=100:1;");
  event->Start();
  Loop.RunFor(100);
  ASSERT_TRUE(event->Triggered());
  event->Stop();
  EXPECT_FALSE(event->Active());
  EXPECT_FALSE(event->Timer().Enabled());
  EXPECT_TRUE(event->Triggered());
  // Emptied so that a report made by the second Start would be seen: the flag goes from true to
  // false there without a call of OnChange.
  Changes.clear();
  event->Start();
  EXPECT_FALSE(event->Triggered());
  EXPECT_TRUE(Changes.empty());
}

TEST_F(EventTest, AnEventMayStopItselfWhenItFires) {
  auto event = NewEvent("SCHEDULE=100:1;STOPSELF=1;");
  event->Start();
  Loop.RunFor(100);
  EXPECT_FALSE(event->Active());
  EXPECT_TRUE(event->Triggered());
  EXPECT_EQ(Loop.TimerCount(), 0u);
}

TEST_F(EventTest, AFailedStartLeavesTheEventActive) {
  auto event = NewEvent("FAILSTART=No such device;");
  EXPECT_THROW(
      {
        try {
          event->Start();
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "No such device");
          throw;
        }
      },
      Exception);
  // Start lets the exception out without undoing itself, so a caller that catches it still has an
  // active event to stop.
  EXPECT_TRUE(event->Active());
}

TEST_F(EventTest, CloneMakesTheSameTypeWithTheSettingsOrTheDefaults) {
  auto source = TZeEventObject::Create<TFakeBatteryEvent>();
  source->SetSettingsString("SCHEDULE=5:1;STOPSELF=True;");
  // The source is active while it is cloned, so the idle copy shows that only settings are carried
  // over.
  source->Start();
  std::unique_ptr<TZeEventObject> copy = source->Clone(true);
  ASSERT_NE(dynamic_cast<TFakeBatteryEvent*>(copy.get()), nullptr);
  EXPECT_EQ(copy->ID(), "Battery");
  EXPECT_EQ(copy->GetSettingsString(), source->GetSettingsString());
  EXPECT_FALSE(copy->Active());
  EXPECT_FALSE(copy->Timer().Enabled());
  EXPECT_FALSE(copy->OnChange);
  std::unique_ptr<TZeEventObject> plain = source->Clone(false);
  EXPECT_EQ(plain->GetSettingsString(), TZeEventObject::Create<TFakeBatteryEvent>()->GetSettingsString());
}

TEST_F(EventTest, SettingsStringsReadAbsentKeysAsEmptyAndRejectMalformedTextWhole) {
  auto event = NewEvent("SCHEDULE=7:1;STOPSELF=True;");
  EXPECT_EQ(event->GetSettingsString(), "SCHEDULE=7:1;STOPSELF=True;FAILSTART=;");
  // SCHEDULE=9:1 is valid and stands before the broken escape %4. The old 7:1 survives because the
  // text is accepted or refused as a whole.
  EXPECT_THROW(event->SetSettingsString("SCHEDULE=9:1;FAILSTART=%4"), EQueryStr);
  EXPECT_EQ(event->Schedule, "7:1");
  // A key missing from the text does not keep its old value: 7:1 and True give way to an empty
  // schedule and false.
  event->SetSettingsString("");
  EXPECT_EQ(event->Schedule, "");
  EXPECT_FALSE(event->StopSelf);
}

}  // namespace
