#include "items/events/uEventUserInactive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeMachine.h"
#include "support/SimulatedLoop.h"

namespace {

class UserInactiveTest : public testing::Test {
protected:
  std::unique_ptr<TZeEventUserInactive> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventUserInactive>();
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject& sender) {
      Changes += (Changes.empty() ? "" : " ") + std::string(sender.Triggered() ? "+" : "-") +
                 std::to_string((Loop.TickCount64() - Started) / 1000);
    };
    return event;
  }
  // Starts the event and runs it for the given seconds; each key press comes half a second before
  // the check of its second. Changes lists "+s" and "-s" for the check at second s.
  void Run(TZeEventUserInactive& event, uint32_t seconds, const std::vector<uint32_t>& presses) {
    Started = Loop.TickCount64();
    event.Start();
    for (uint32_t second = 1; second <= seconds; ++second) {
      Loop.RunFor(500);
      for (uint32_t press : presses)
        if (press == second) Input.Press();
      Loop.RunFor(500);
    }
  }

  TSimulatedLoop Loop;
  TFakeInputActivity Input;
  uint64_t Started = 0;
  std::string Changes;
};

TEST_F(UserInactiveTest, NewEventWaitsTenMinutesOfInactivityByTheLastInputTime) {
  auto event = TZeEventObject::Create<TZeEventUserInactive>();
  EXPECT_EQ(event->ID(), "UserInactive");
  EXPECT_EQ(event->Name(), "User Inactive");
  EXPECT_EQ(event->GetSettingsString(), "TIME=0:10:00;METHOD=0;TRIGGERONACTIVITY=False;");
  EXPECT_EQ(event->GetDescription(), "Inactive for 0:10:00 using Last Input Event");
  EXPECT_EQ(event->GetStatusText(), "");
}

TEST_F(UserInactiveTest, ScriptedInputGivesTheChecksAtWhichTheEventChanges) {
  const struct {
    const char* Settings;
    uint32_t Seconds;
    std::vector<uint32_t> Presses;
    const char* Changes;
  } cases[] = {
      {"TIME=0:10:00;", 620, {}, "+600"},
      {"TIME=0:10:00;", 620, {300}, ""},
      {"TIME=0:10:00;", 615, {611}, "+600 -611"},
      {"TIME=0:00:05;METHOD=1;", 20, {3, 12}, "+8 -12 +17"},
      {"TIME=0:00:05;METHOD=2;", 20, {3, 12}, "+8 -12 +17"},
      // The return of the user after a long enough pause; it stays met while the user works on
      // and drops when a new pause reaches the time.
      {"TIME=0:00:05;TRIGGERONACTIVITY=True;", 20, {8, 9, 10, 11}, "+8 -16"},
      {"TIME=0:00:05;TRIGGERONACTIVITY=True;", 30, {4, 8, 9, 10, 11, 25}, "+25 -30"},  // 4 to 8 is too short
      {"TIME=0:00:05;TRIGGERONACTIVITY=True;", 30, {8, 20}, "+8 -13 +20 -25"},
      {"TIME=0:00:05;TRIGGERONACTIVITY=True;", 20, {2, 4, 6, 8, 10}, ""},
      {"TIME=0:00:00;", 3, {1, 2}, "+1"},
      {"TIME=0:00:00;TRIGGERONACTIVITY=True;", 5, {1, 2, 3}, ""},
      // Only hours and minutes: Time 0.
      {"TIME=0:10;", 2, {}, "+1"},
      // No engine of that number: the idle time stays 0.
      {"TIME=0:00:05;METHOD=3;", 20, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    Changes.clear();
    Input.Press();  // the last input right before the start
    auto event = NewEvent(c.Settings);
    Run(*event, c.Seconds, c.Presses);
    EXPECT_EQ(Changes, c.Changes);
    event->Stop();
    EXPECT_FALSE(Input.HooksInstalled);
    EXPECT_EQ(Input.LibraryWatchers, 0);
  }
}

TEST_F(UserInactiveTest, StatusShowsTheIdleTimeWhileRunning) {
  auto event = NewEvent("TIME=0:01:00;");
  Input.Press();
  event->Start();
  EXPECT_EQ(event->GetStatusText(), "Inactive for 0:00:00");
  Loop.RunFor(7'000);
  EXPECT_EQ(event->GetStatusText(), "Inactive for 0:00:07");
  event->Stop();
  EXPECT_EQ(event->GetStatusText(), "");
}

TEST_F(UserInactiveTest, AFailingLastInputTimeNeverTriggersAndShowsThatItIsUnknown) {
  Input.LastInput.reset();
  auto event = NewEvent("TIME=0:00:00;");
  Started = Loop.TickCount64();
  event->Start();
  Loop.RunFor(3'000);
  EXPECT_FALSE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "Inactivity time is unknown");
  // Tried again at the next check.
  Input.Press();
  Loop.RunFor(1'000);
  EXPECT_TRUE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "Inactive for 0:00:01");
}

TEST_F(UserInactiveTest, StartFailsWithTheEnginesError) {
  auto first = NewEvent("TIME=0:00:05;METHOD=1;");
  auto second = NewEvent("TIME=0:00:09;METHOD=1;");
  first->Start();
  try {
    second->Start();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) { EXPECT_STREQ(e.what(), "Another input monitor is active."); }
  EXPECT_FALSE(second->Timer().Enabled());
  second->Stop();
  EXPECT_TRUE(Input.HooksInstalled);  // still the first one's
  first->Stop();
  EXPECT_FALSE(Input.HooksInstalled);

  Input.LibraryPresent = false;
  auto library = NewEvent("METHOD=2;");
  EXPECT_THROW(library->Start(), Exception);
}

TEST_F(UserInactiveTest, DescriptionsNameThePeriodAndTheEngine) {
  const std::pair<const char*, const char*> cases[] = {
      {"TIME=1:00:00;METHOD=1;", "Inactive for 1:00:00 using Low Level Hook"},
      {"TIME=0:00:30;METHOD=2;TRIGGERONACTIVITY=True;", "Active after inactivity for 0:00:30 using Injection Hook"},
      {"TIME=0:00:30;METHOD=7;", "Inactive for 0:00:30 using "},
      {"TIME=99999999999:00:00;", "Inactive for 0:00:00 using Last Input Event"},
  };
  for (const auto& [settings, description] : cases) EXPECT_EQ(NewEvent(settings)->GetDescription(), description);
}

}  // namespace
