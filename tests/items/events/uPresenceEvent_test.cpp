// The window and process events on the simulated loop, against a scripted desktop: which titles
// and process names exist at which moment.
#include "items/events/uPresenceEvent.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "items/events/uEventProcess.h"
#include "items/events/uEventWindow.h"
#include "services/uTimer.h"
#include "support/SimulatedLoop.h"

namespace {

// The names that exist now, for both lookups; installed for the fixture's lifetime.
class PresenceEventTest : public testing::Test {
protected:
  PresenceEventTest()
      : FPreviousWindows(SetWindowLookup([this](const std::string& title) { return Look(title); })),
        FPreviousProcesses(SetProcessLookup([this](const std::string& name) { return Look(name); })) {}
  ~PresenceEventTest() override {
    SetWindowLookup(FPreviousWindows);
    SetProcessLookup(FPreviousProcesses);
  }

  // A new event with the type's defaults.
  static std::unique_ptr<TZeEventObject> Fresh(const std::string& id) {
    if (id == "Window") return TZeEventObject::Create<TZeEventWindow>();
    return TZeEventObject::Create<TZeEventProcess>();
  }
  std::unique_ptr<TZeEventObject> NewEvent(const std::string& id, const std::string& settings) {
    std::unique_ptr<TZeEventObject> event = Fresh(id);
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject& sender) {
      Journal += (Journal.empty() ? "" : " ") + std::string(sender.Triggered() ? "on@" : "off@") +
                 std::to_string(Loop.TickCount64() - Origin);
    };
    return event;
  }
  bool Look(const std::string& name) {
    ++Lookups;
    return Existing.count(name) > 0;
  }

  TSimulatedLoop Loop;
  std::set<std::string> Existing;
  std::string Journal;
  uint64_t Origin = Loop.TickCount64();
  int Lookups = 0;

private:
  TPresenceLookup FPreviousWindows, FPreviousProcesses;
};

TEST_F(PresenceEventTest, NewEventsWaitForAnOpenOrAStartEveryFiveSeconds) {
  const struct {
    const char* ID;
    const char* Name;
    const char* Settings;
    const char* Description;
  } cases[] = {
      {"Window", "Window", "TITLE=;INTERVAL=5;OPENS=True;", "Opens \"\", check every 5 seconds"},
      {"Process", "Process", "PROCESSNAME=;INTERVAL=5;STARTS=True;", "Starts \"\", check every 5 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ID);
    std::unique_ptr<TZeEventObject> event = Fresh(c.ID)->Clone(false);
    EXPECT_EQ(event->ID(), c.ID);
    EXPECT_EQ(event->Name(), c.Name);
    EXPECT_EQ(event->GetSettingsString(), c.Settings);
    EXPECT_EQ(event->GetDescription(), c.Description);
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

TEST_F(PresenceEventTest, SettingsStringsAndDescriptions) {
  const struct {
    const char* ID;
    const char* In;
    const char* Out;  // the settings string after the load
    const char* Description;
  } cases[] = {
      {"Window", "TITLE=*Editor;INTERVAL=30;OPENS=True;", "TITLE=*Editor;INTERVAL=30;OPENS=True;",
       "Opens \"*Editor\", check every 30 seconds"},
      // A missing "Opens" waits for the window to close, a missing interval reads 0.
      {"Window", "TITLE=Report;", "TITLE=Report;INTERVAL=0;OPENS=False;", "Closes \"Report\", check every 0 seconds"},
      {"Window", "TITLE=a%3Bb;INTERVAL=-4;OPENS=False;", "TITLE=a%3Bb;INTERVAL=-4;OPENS=False;",
       "Closes \"a;b\", check every -4 seconds"},
      {"Process", "PROCESSNAME=backup.exe;INTERVAL=2;STARTS=True;", "PROCESSNAME=backup.exe;INTERVAL=2;STARTS=True;",
       "Starts \"backup.exe\", check every 2 seconds"},
      {"Process", "PROCESSNAME=backup.exe;", "PROCESSNAME=backup.exe;INTERVAL=0;STARTS=False;",
       "Stops \"backup.exe\", check every 0 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In);
    auto event = NewEvent(c.ID, c.In);
    EXPECT_EQ(event->GetSettingsString(), c.Out);
    EXPECT_EQ(event->GetDescription(), c.Description);
    EXPECT_EQ(event->Clone(true)->GetSettingsString(), c.Out);
  }
}

// The flag follows the desktop at every check, in both directions, and only a change is reported.
TEST_F(PresenceEventTest, TheFlagFollowsTheDesktopAtEachCheck) {
  const struct {
    const char* ID;
    const char* Settings;
    std::vector<std::pair<uint64_t, bool>> Desktop;  // from this ms after the start, "x" exists or not
    const char* Journal;                             // changes of the flag in the first 40 s
  } cases[] = {
      // Present from the start: not triggered before the first check, five seconds in.
      {"Window", "TITLE=x;INTERVAL=5;OPENS=True;", {{0, true}}, "on@5000"},
      {"Window",
       "TITLE=x;INTERVAL=5;OPENS=True;",
       {{0, true}, {12'000, false}, {21'000, true}},
       "on@5000 off@15000 on@25000"},
      // Waiting for a close: triggered at each check while it is missing.
      {"Window", "TITLE=x;INTERVAL=5;OPENS=False;", {{0, true}, {7'000, false}, {17'000, true}}, "on@10000 off@20000"},
      {"Window", "TITLE=x;INTERVAL=10;OPENS=False;", {}, "on@10000"},
      // A window that comes and goes between two checks is not seen.
      {"Window", "TITLE=x;INTERVAL=10;OPENS=True;", {{2'000, true}, {8'000, false}}, ""},
      {"Process", "PROCESSNAME=x;INTERVAL=3;STARTS=True;", {{4'000, true}, {10'000, false}}, "on@6000 off@12000"},
      {"Process", "PROCESSNAME=x;INTERVAL=3;STARTS=False;", {}, "on@3000"},
      {"Process", "PROCESSNAME=x;INTERVAL=30;STARTS=False;", {{29'999, true}, {30'001, false}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ID) + " " + c.Settings);
    Journal.clear();
    Existing.clear();
    auto event = NewEvent(c.ID, c.Settings);
    Origin = Loop.TickCount64();
    event->Start();
    uint64_t at = 0;
    for (const auto& [moment, exists] : c.Desktop) {
      Loop.RunFor(moment - at);
      at = moment;
      if (exists) Existing.insert("x");
      else Existing.erase("x");
    }
    Loop.RunFor(40'000 - at);
    EXPECT_EQ(Journal, c.Journal);
    event->Stop();
  }
}

TEST_F(PresenceEventTest, StatusCountsTheSecondsSinceTheLastCheck) {
  for (const char* id : {"Window", "Process"}) {
    SCOPED_TRACE(id);
    auto event = NewEvent(id, "INTERVAL=10;");
    event->Start();
    const std::pair<uint64_t, const char*> moments[] = {
        {0, "Not yet checked"},
        {9'999, "Not yet checked"},
        {10'000, "Checked 0 seconds ago"},
        {10'999, "Checked 0 seconds ago"},
        {13'000, "Checked 3 seconds ago"},
        {19'999, "Checked 9 seconds ago"},
        {20'000, "Checked 0 seconds ago"},
    };
    uint64_t at = 0;
    for (const auto& [moment, status] : moments) {
      Loop.RunFor(moment - at);
      at = moment;
      EXPECT_EQ(event->GetStatusText(), status) << moment;
    }
    // Stopped: no text, and the flag stays as the last check left it (nothing is open: triggered).
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
    EXPECT_TRUE(event->Triggered());
    // A new start forgets the last check.
    event->Start();
    EXPECT_FALSE(event->Triggered());
    EXPECT_EQ(event->GetStatusText(), "Not yet checked");
    event->Stop();
  }
}

TEST_F(PresenceEventTest, ANonPositiveIntervalIsArmedAsOneSecondAndKept) {
  for (const char* settings : {"TITLE=x;INTERVAL=0;OPENS=True;", "TITLE=x;INTERVAL=-30;OPENS=True;", "TITLE=x;"}) {
    SCOPED_TRACE(settings);
    auto event = NewEvent("Window", settings);
    event->Start();
    EXPECT_EQ(event->Timer().Interval(), 1000u);
    EXPECT_NE(event->GetSettingsString().find("INTERVAL=1;"), std::string::npos) << event->GetSettingsString();
    Lookups = 0;
    Loop.RunFor(3'000);
    EXPECT_EQ(Lookups, 3);
    event->Stop();
    Loop.RunFor(3'000);
    EXPECT_EQ(Lookups, 3);  // stopping disarms the checks
  }
}

// Seconds times 1000 in 32 bits wrapped: 4,294,968 s armed a timer of 704 ms.
TEST_F(PresenceEventTest, AnIntervalBeyondWhatATimerTakesIsArmedAsTheLongestItTakes) {
  Existing = {"x"};
  for (const char* id : {"Window", "Process"}) {
    for (int32_t seconds : {2'147'484, 4'294'968, INT32_MAX}) {
      SCOPED_TRACE(testing::Message() << id << " " << seconds);
      bool window = std::string(id) == "Window";
      auto event = NewEvent(id, std::string(window ? "TITLE=x;OPENS" : "PROCESSNAME=x;STARTS") +
                                    "=True;INTERVAL=" + std::to_string(seconds) + ";");
      event->Start();
      EXPECT_EQ(event->Timer().Interval(), kMaxTimerIntervalMs);
      Loop.RunFor(uint64_t(24) * 86'400'000);
      EXPECT_FALSE(event->Triggered());
      Loop.RunFor(uint64_t(kMaxTimerIntervalMs) - uint64_t(24) * 86'400'000);
      EXPECT_TRUE(event->Triggered());
      event->Stop();
    }
  }
}

TEST_F(PresenceEventTest, TheLookupIsAskedForTheTitleOrNameAsEntered) {
  std::vector<std::string> asked;
  TPresenceLookup previous = SetWindowLookup([&](const std::string& title) {
    asked.push_back(title);
    return false;
  });
  auto window = NewEvent("Window", "TITLE= Report [draft] *;INTERVAL=1;OPENS=True;");
  window->Start();
  Loop.RunFor(1'000);
  SetWindowLookup(previous);
  EXPECT_EQ(asked, std::vector<std::string>{" Report [draft] *"});
}

// Natively the real tools find no window and no process: a blank or any name is never found.
TEST(PresenceEventsNative, TheRealLookupsFindNothingHere) {
  TSimulatedLoop loop;
  auto window = TZeEventObject::Create<TZeEventWindow>();
  window->SetSettingsString("TITLE=Anything;INTERVAL=1;OPENS=False;");
  auto process = TZeEventObject::Create<TZeEventProcess>();
  process->SetSettingsString("PROCESSNAME= ;INTERVAL=1;STARTS=False;");
  window->Start();
  process->Start();
  loop.RunFor(1'000);
  EXPECT_TRUE(window->Triggered());
  EXPECT_TRUE(process->Triggered());
}

}  // namespace
