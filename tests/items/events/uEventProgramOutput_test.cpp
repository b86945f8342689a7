#include "items/events/uEventProgramOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "services/uEnvironmentVariableExpander.h"
#include "support/FakeProcessLauncher.h"
#include "support/SimulatedLoop.h"

namespace {

class ProgramOutputTest : public testing::Test {
protected:
  // The handler is attached and Start noted before the event starts, so no change is missed and
  // the times share one origin. The handler captures the fixture, so the event must not outlive
  // it. A flag that is set two seconds in is stored as "2000:1", one that drops at 24 s as
  // "24000:0".
  std::unique_ptr<TZeEventProgramOutput> Started(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventProgramOutput>();
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject& sender) {
      Changes.push_back(std::to_string(Loop.TickCount64() - Start) + (sender.Triggered() ? ":1" : ":0"));
    };
    Start = Loop.TickCount64();
    event->Start();
    return event;
  }
  // The milliseconds after the event's start of each program start.
  std::vector<uint64_t> StartTimes() const {
    // Launcher.Starts keeps absolute ticks, while Start is overwritten by each call of Started, so
    // the differences hold for the latest event.
    std::vector<uint64_t> times;
    for (const auto& start : Launcher.Starts) times.push_back(start.Tick - Start);
    return times;
  }

  TSimulatedLoop Loop;
  TFakeProcessLauncher Launcher;
  uint64_t Start = 0;
  std::vector<std::string> Changes;
};

TEST_F(ProgramOutputTest, NewEventRunsNothingEveryTenSeconds) {
  auto event = TZeEventObject::Create<TZeEventProgramOutput>();
  EXPECT_EQ(event->ID(), "ProgramOutput");
  EXPECT_EQ(event->Name(), "Program Output");
  EXPECT_EQ(event->GetSettingsString(),
            "COMMANDLINE=;WORKINGDIRECTORY=;EXECUTEINTERVAL=10;EXITCODE=0;NEGATEEXITCODE=False;");
  EXPECT_EQ(event->GetDescription(), "Execute «» every 10 seconds. Wait for 0 exit code.");
  // A key left out of the string does not keep the value of a new event: without EXECUTEINTERVAL
  // the interval becomes 0, not 10.
  event->SetSettingsString("COMMANDLINE=check.exe -q;EXITCODE=3;NEGATEEXITCODE=True;");
  EXPECT_EQ(event->GetDescription(), "Execute «check.exe -q» every 0 seconds. Wait for not 3 exit code.");
}

TEST_F(ProgramOutputTest, RunsFromStartToStartAndJudgesEachRunAtItsEnd) {
  // Run 1 ends at once with 0; run 2 lasts 12.5 s and ends with 4; run 3 ends with 0 again.
  Launcher.Script = {{0, 0}, {12'500, 4}, {0, 0}};
  auto event = Started("COMMANDLINE=probe.exe;EXECUTEINTERVAL=10;");
  EXPECT_EQ(event->GetStatusText(), "");
  Loop.RunFor(1000);
  EXPECT_EQ(StartTimes(), (std::vector<uint64_t>{1000}));
  EXPECT_EQ(event->GetStatusText(), "Process running for 0 seconds.");
  Loop.RunFor(1000);
  EXPECT_TRUE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "Returned 0 exit code 0 seconds ago.");
  Loop.RunFor(1500);
  EXPECT_EQ(event->GetStatusText(), "Returned 0 exit code 2 seconds ago.");  // 1.5 s: halves to even
  Loop.RunFor(500);
  EXPECT_EQ(event->GetStatusText(), "Returned 0 exit code 2 seconds ago.");
  // The second run starts ten seconds after the first start and outlasts the interval: the third
  // starts at the first check after its end.
  Loop.RunFor(40'000 - 4000);
  // Run 2 starts at 11,000 and ends at 23,500, so its code 4 is read at the 24,000 check and drops
  // the flag. Its interval is long over by then, and run 3 follows at 25,000. Run 4 comes at
  // 35,000, ten seconds after the start of run 3, not after its end.
  EXPECT_EQ(StartTimes(), (std::vector<uint64_t>{1000, 11'000, 25'000, 35'000}));
  EXPECT_EQ(Changes, (std::vector<std::string>{"2000:1", "24000:0", "26000:1"}));
  EXPECT_EQ(Launcher.Starts[0].CommandLine, "probe.exe");
  EXPECT_EQ(Launcher.Starts[0].WorkingDirectory, "");
}

TEST_F(ProgramOutputTest, NegatedCodesAndCodesOfCrashedPrograms) {
  // Codes are signed 32-bit numbers: 0xC0000005 is 3221225477 unsigned, and less 2^32 that gives
  // -1073741819, the form the settings string holds.
  const struct {
    const char* Settings;
    int32_t Code;
    bool Triggered;
  } cases[] = {
      {"EXITCODE=0;NEGATEEXITCODE=True;", 1, true},
      {"EXITCODE=0;NEGATEEXITCODE=True;", 0, false},
      {"EXITCODE=7;", 7, true},
      {"EXITCODE=-1073741819;", static_cast<int32_t>(0xC0000005u), true},
      {"EXITCODE=-1;", -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    Launcher.Script = {{0, c.Code}};
    auto event = Started(std::string("COMMANDLINE=x;") + c.Settings);
    // Two seconds cover exactly one run, started at 1000 and read at 2000; with the interval at 0
    // the next start would come at 3000.
    Loop.RunFor(2000);
    EXPECT_EQ(event->Triggered(), c.Triggered);
  }
  // A later run's verdict replaces the earlier one.
  Launcher.Script = {{0, 1}, {0, 0}};
  auto event = Started("COMMANDLINE=x;EXITCODE=0;NEGATEEXITCODE=True;EXECUTEINTERVAL=5;");
  // Code 1 is not 0, so the flag is set at 2000. The second run starts at 6000 and returns the
  // excluded 0, which clears the flag at 7000.
  Loop.RunFor(2000);
  EXPECT_TRUE(event->Triggered());
  Loop.RunFor(5000);
  EXPECT_FALSE(event->Triggered());
}

TEST_F(ProgramOutputTest, AFailedStartShowsTheErrorAndIsRetriedAfterTheInterval) {
  Launcher.Script = {{.Failure = "Could not run \"nothing.exe\": not found (2)"}, {0, 0}};
  // The awaited code is 3, so the later successful run with code 0 must leave the flag unset, and
  // Changes stays empty throughout.
  auto event = Started("COMMANDLINE=nothing.exe;EXECUTEINTERVAL=5;EXITCODE=3;");
  Loop.RunFor(1000);
  EXPECT_EQ(event->GetStatusText(), "Error: Could not run \"nothing.exe\": not found (2)");
  EXPECT_FALSE(event->Triggered());
  // The interval counts from the failed attempt at 1000, so at 5000 there is still no retry; it
  // comes at 6000.
  Loop.RunFor(4000);
  EXPECT_EQ(StartTimes(), (std::vector<uint64_t>{1000}));
  Loop.RunFor(1000);
  EXPECT_EQ(StartTimes(), (std::vector<uint64_t>{1000, 6000}));
  Loop.RunFor(1000);
  EXPECT_EQ(event->GetStatusText(), "Returned 0 exit code 0 seconds ago.");
  EXPECT_TRUE(Changes.empty());
}

TEST_F(ProgramOutputTest, IntervalsOfZeroOrLessRestartAtTheCheckAfterEachEnd) {
  Launcher.Script = {{0, 0}, {0, 0}, {0, 0}};
  auto event = Started("COMMANDLINE=x;EXECUTEINTERVAL=-3;");
  Loop.RunFor(6000);
  // Each cycle takes two checks, one to start the program and one to read its end, so a negative
  // interval still gives two seconds between starts.
  EXPECT_EQ(StartTimes(), (std::vector<uint64_t>{1000, 3000, 5000}));
}

TEST_F(ProgramOutputTest, StopLetsGoOfARunWithoutReadingIt) {
  Launcher.Script = {{60'000, 0}};
  auto event = Started("COMMANDLINE=long.exe;EXECUTEINTERVAL=10;");
  Loop.RunFor(3000);
  EXPECT_EQ(event->GetStatusText(), "Process running for 2 seconds.");
  EXPECT_EQ(Launcher.Held(), 1);
  event->Stop();
  EXPECT_EQ(Launcher.Held(), 0);
  EXPECT_EQ(event->GetStatusText(), "");
  // Two minutes go well past the 60 s the program needs and many intervals, so neither a late
  // verdict nor another start can go unnoticed.
  Loop.RunFor(120'000);
  EXPECT_FALSE(event->Triggered());
  EXPECT_EQ(Launcher.Starts.size(), 1u);
  // A new start begins afresh.
  event->Start();
  Loop.RunFor(1000);
  EXPECT_EQ(Launcher.Starts.size(), 2u);
}

TEST_F(ProgramOutputTest, CommandAndFolderAreExpandedAtEachStart) {
#ifdef _WIN32
  _putenv_s("ZENTRIO_PO_TOOL", "tool.exe");
#else
  setenv("ZENTRIO_PO_TOOL", "tool.exe", 1);
#endif
  auto event =
      Started("COMMANDLINE=%25ZENTRIO_PO_TOOL%25 --x;WORKINGDIRECTORY=%25ZENTRIO_PO_TOOL%25.d;EXECUTEINTERVAL=10;");
  Loop.RunFor(1000);
  GetEnvironmentVariableExpander().SetEnabled(false);
  Loop.RunFor(10'000);
  GetEnvironmentVariableExpander().SetEnabled(true);
  ASSERT_EQ(Launcher.Starts.size(), 2u);
  EXPECT_EQ(Launcher.Starts[0].CommandLine, "tool.exe --x");
  EXPECT_EQ(Launcher.Starts[0].WorkingDirectory, "tool.exe.d");
  EXPECT_EQ(Launcher.Starts[1].CommandLine, "%ZENTRIO_PO_TOOL% --x");
  EXPECT_EQ(Launcher.Starts[1].WorkingDirectory, "%ZENTRIO_PO_TOOL%.d");
}

}  // namespace
