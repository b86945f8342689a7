// The media-player event on the simulated loop, against a scripted player.
#include "items/events/uEventWinampStops.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "services/uTimer.h"
#include "support/SimulatedLoop.h"

namespace {

using TReply = TWinampStatus::TReply;

TWinampStatus Answer(intptr_t status) { return {TReply::Answered, status}; }

// An answered status means playing only for 1 and 3; any other number in the table, even -1 or
// 104, means stopped. The empty result for no answer is a third outcome, which lets the event keep
// its flag instead of guessing.
TEST(WinampStatus, OnlyPlayingAndPausedCountAsPlayingAndNoAnswerTellsNothing) {
  const struct {
    TWinampStatus Status;
    std::optional<bool> Stopped;
  } cases[] = {
      {{TReply::NotRunning, 0}, true},
      {Answer(0), true},
      {Answer(1), false},
      {Answer(3), false},
      {Answer(2), true},
      {Answer(-1), true},
      {Answer(104), true},
      {{TReply::NoAnswer, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Status.Reply) << " " << c.Status.Status);
    EXPECT_EQ(IsWinampStopped(c.Status), c.Stopped);
  }
}

// Answers each check with the next scripted status (the player not running once the script ends).
class WinampStopsTest : public testing::Test {
protected:
  // Installing the script returns the query that was active before, kept for the destructor to put
  // back. FPrevious is declared last, so Script and Timeouts already exist when the lambda that
  // uses them is installed.
  WinampStopsTest()
      : FPrevious(SetWinampQuery([this](uint32_t timeoutMs) {
          // One entry is added per query, so the size of Timeouts also counts the checks made.
          Timeouts.push_back(timeoutMs);
          if (Script.empty()) return TWinampStatus{};
          TWinampStatus next = Script.front();
          Script.pop_front();
          return next;
        })) {}
  // The lambda holds a pointer to this fixture, so it must be taken out before the members go
  // away.
  ~WinampStopsTest() override { SetWinampQuery(FPrevious); }

  std::unique_ptr<TZeEventWinampStops> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventWinampStops>();
    event->SetSettingsString(settings);
    return event;
  }

  TSimulatedLoop Loop;
  std::deque<TWinampStatus> Script;
  std::vector<uint32_t> Timeouts;

private:
  TWinampQuery FPrevious;
};

TEST_F(WinampStopsTest, NewEventChecksEveryTenSeconds) {
  auto event = TZeEventObject::Create<TZeEventWinampStops>();
  EXPECT_EQ(event->ID(), "WinampStops");
  EXPECT_EQ(event->Name(), "Winamp Stops");
  EXPECT_EQ(event->GetSettingsString(), "SECONDS=10;");
  EXPECT_EQ(event->GetDescription(), "Check every 10 seconds");
  EXPECT_EQ(event->GetStatusText(), "");
  // A key missing from the loaded string reads as 0; the default of 10 belongs only to an event
  // that has loaded no settings.
  EXPECT_EQ(NewEvent("")->GetSettingsString(), "SECONDS=0;");
  EXPECT_EQ(NewEvent("SECONDS=45;")->GetDescription(), "Check every 45 seconds");
}

TEST_F(WinampStopsTest, TheFlagFollowsThePlayerAtEachCheck) {
  auto event = NewEvent("SECONDS=2;");
  std::string flags;
  Script = {Answer(1),
            Answer(1),
            Answer(3),
            Answer(0),
            {TReply::NoAnswer, 0},
            Answer(1),
            {TReply::NoAnswer, 0},
            {TReply::NotRunning, 0},
            Answer(3)};
  int changes = 0;
  event->OnChange = [&](TZeEventObject&) { ++changes; };
  event->Start();
  // Stops 1 ms short of the first check. The loop below then runs 1 ms once and 2,000 ms
  // afterwards, so each flag is read right at its check.
  Loop.RunFor(1'999);
  EXPECT_TRUE(Timeouts.empty());  // the first check comes one interval after the start
  for (size_t check = 0; check < 9; ++check) {
    Loop.RunFor(check == 0 ? 1 : 2'000);
    flags += event->Triggered() ? '1' : '0';
  }
  // Playing, playing, paused, stopped, no answer (kept), playing, no answer, gone, paused.
  EXPECT_EQ(flags, "000110010");
  // The flag turns on at check 4, off at 6, on at 8 and off at 9. Checks 5 and 7 got no answer and
  // report no change.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(Timeouts, std::vector<uint32_t>(9, kWinampQueryTimeoutMs));
  event->Stop();
}

// The script is left empty, so the first query already finds no player.
TEST_F(WinampStopsTest, NoPlayerTriggersAtTheFirstCheck) {
  auto event = NewEvent("SECONDS=5;");
  event->Start();
  Loop.RunFor(4'999);
  EXPECT_FALSE(event->Triggered());
  Loop.RunFor(1);
  EXPECT_TRUE(event->Triggered());
  event->Stop();
  // Stopping clears the status text but leaves the flag as the last check set it.
  EXPECT_TRUE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "");
}

// The time shown does not depend on the checks: with 3600 seconds none has run yet when 0:01:30 is
// expected. With 1 second the 200 answers run out long before the 3,690 checks are done, and the
// count goes on although the player then reads as gone.
TEST_F(WinampStopsTest, StatusCountsTheTimeSinceTheStartWhateverTheInterval) {
  for (const char* settings : {"SECONDS=7;", "SECONDS=1;", "SECONDS=3600;"}) {
    SCOPED_TRACE(settings);
    Script.assign(200, Answer(1));
    auto event = NewEvent(settings);
    event->Start();
    EXPECT_EQ(event->GetStatusText(), "Waited for 0:00:00");
    Loop.RunFor(90'000);
    EXPECT_EQ(event->GetStatusText(), "Waited for 0:01:30");
    Loop.RunFor(3'600'000);
    EXPECT_EQ(event->GetStatusText(), "Waited for 1:01:30");
    event->Stop();
  }
}

TEST_F(WinampStopsTest, StatusStaysRightAfterMonthsOfMonitoring) {
  Script.assign(3000, Answer(1));
  auto event = NewEvent("SECONDS=3600;");
  event->Start();
  // 100 days are 8,640,000,000 ms, more than 32 bits can hold, so a 32-bit millisecond count would
  // have wrapped. The cast keeps the product itself from overflowing an int.
  Loop.RunFor(uint64_t(100) * 24 * 3'600'000);
  EXPECT_EQ(event->GetStatusText(), "Waited for 2400:00:00");
  event->Stop();
}

TEST_F(WinampStopsTest, NonPositiveSecondsAreArmedAsOneSecondAndKept) {
  for (const char* settings : {"", "SECONDS=0;", "SECONDS=-10;"}) {
    SCOPED_TRACE(settings);
    auto event = NewEvent(settings);
    event->Start();
    // Start writes the corrected value back into the settings, so the string changes from what was
    // loaded to 1.
    EXPECT_EQ(event->GetSettingsString(), "SECONDS=1;");
    EXPECT_EQ(event->Timer().Interval(), 1000u);
    Timeouts.clear();
    Loop.RunFor(1'000);
    EXPECT_EQ(Timeouts.size(), 1u);
    event->Stop();
  }
}

TEST_F(WinampStopsTest, SecondsBeyondWhatATimerTakesAreArmedAsTheLongestItTakes) {
  // 2,147,484 is the first whole second whose milliseconds exceed INT32_MAX, and 4,294,968 the
  // first to exceed 32 unsigned bits, where the product would wrap to 704 ms.
  for (int32_t seconds : {2'147'484, 4'294'968, INT32_MAX}) {
    SCOPED_TRACE(seconds);
    auto event = NewEvent("SECONDS=" + std::to_string(seconds) + ";");
    event->Start();
    EXPECT_EQ(event->Timer().Interval(), kMaxTimerIntervalMs);
    Timeouts.clear();
    // A wrapped, short interval would have made many checks within these 24 days.
    Loop.RunFor(uint64_t(24) * 86'400'000);
    EXPECT_TRUE(Timeouts.empty());
    event->Stop();
  }
}

// Natively there is no player window: the real query finds none, and that counts as stopped.
TEST(WinampStopsNative, TheRealQueryFindsNoPlayerHere) {
  // A plain TEST without the fixture, so no scripted answers are installed here.
  EXPECT_EQ(QueryWinampStatus(kWinampQueryTimeoutMs).Reply, TReply::NotRunning);
}

}  // namespace
