// The exit-code event on Windows: real programs started through the system's launcher, polled on
// the real timer, and the planner driven by the verdict.
#include <gtest/gtest.h>

#include <functional>

#include "core/uPlanner.h"
#include "items/events/uEventProgramOutput.h"
#include "support/FakeItems.h"
#include "support/HelperPrograms.h"

namespace {

// Runs the real loop until Condition holds or 15 seconds have passed; whether it held.
bool RunLoopUntil(const std::function<bool()>& condition) {
  IMessageLoop& loop = MessageLoop();
  uint64_t started = loop.TickCount64();
  // The time limit is looked at between passes of the loop, so a handler that blocks can push the
  // wait beyond 15 seconds. The condition is evaluated once more for the result and must therefore
  // bear being called repeatedly.
  while (!condition() && loop.TickCount64() - started < 15000) {
    loop.WaitForMessages(100);
    loop.ProcessMessages();
  }
  return condition();
}

// Sets the config directly rather than through a settings string, so quotes and percent signs in
// the command line need no escaping. Fields not set here keep the defaults of
// TProgramOutputConfig.
std::unique_ptr<TZeEventProgramOutput> NewEvent(const std::string& commandLine, int32_t exitCode) {
  auto event = TZeEventObject::Create<TZeEventProgramOutput>();
  TProgramOutputConfig config;
  config.CommandLine = commandLine;
  config.ExitCode = exitCode;
  event->SetConfig(config);
  return event;
}

// The path is quoted so that a folder name with spaces stays part of the program's name; the
// options follow unquoted.
std::string EchoArgs(const std::string& options) { return "\"" + HelperProgramPath("echo_args") + "\" " + options; }

TEST(Win32ProgramOutput, TheHelpersExitCodeTriggersThePlanner) {
  TFakeJournal journal;
  TZePlanner planner;
  // The plan is built in the callback the planner runs before starting, and cleared first so that
  // a repeated start would not add to old items. Both lists own their items and have to be moved
  // in.
  planner.OnBeforeStart = [&planner] {
    planner.Clear();
    TZeEvents events;
    events.push_back(NewEvent(EchoArgs("--exit=3 --sleep=300"), 3));
    planner.SetEvents(std::move(events));
    TZeActions actions;
    actions.push_back(TZeActionObject::Create<TFakeAction>());
    actions.back()->SetSettingsString("NAME=action;");
    planner.SetActions(std::move(actions));
  };
  bool finished = false;
  planner.OnFinished = [&] { finished = true; };
  planner.Start(0);
  // rfind with position 0 is a test for a prefix, as the number of seconds after it varies. This
  // wait must come before the one for the end, since the running text is gone once the exit code
  // has been read.
  ASSERT_TRUE(RunLoopUntil([&] { return planner.GetEventStatus(0).rfind("Process running for", 0) == 0; }));
  ASSERT_TRUE(RunLoopUntil([&] { return finished; }));
  ASSERT_EQ(journal.Lines.size(), 1u);
  EXPECT_TRUE(planner.Events()[0]->Triggered());
}

TEST(Win32ProgramOutput, CodesAreComparedAsSigned32BitNumbers) {
  const struct {
    std::string Options;
    int32_t Awaited;
    bool Triggered;
    std::string Status;
  } cases[] = {
      {"--exit=7", 7, true, "Returned 7 exit code "},
      {"--exit=7", 0, false, "Returned 7 exit code "},
      // A crash's code, above 2^31 - 1 as the system reports it.
      {"--exit=-1073741819", static_cast<int32_t>(0xC0000005u), true, "Returned -1073741819 exit code "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options);
    auto event = NewEvent(EchoArgs(c.Options), c.Awaited);
    event->Start();
    // Waits for the status, not for the flag: the case that returns 7 while 0 is awaited finishes
    // without triggering and would otherwise run into the time limit.
    ASSERT_TRUE(RunLoopUntil([&] { return event->GetStatusText().rfind("Returned", 0) == 0; }));
    EXPECT_EQ(event->Triggered(), c.Triggered);
    // The text goes on with the seconds since the end, which depend on real time, so just its
    // beginning is compared.
    EXPECT_EQ(event->GetStatusText().substr(0, c.Status.size()), c.Status);
    event->Stop();
  }
}

TEST(Win32ProgramOutput, AStartThatFailsShowsTheSystemsMessage) {
  // The second command line already carries quotes and the message puts its own around it, hence
  // the doubled ones. What follows the colon is the system's wording and is left out of the
  // comparison.
  const struct {
    std::string CommandLine;
    std::string Status;  // how the status begins
  } cases[] = {
      {"", "Error: The command line is empty."},
      {"\"" + HelperProgramPath("no_such_helper") + "\"",
       "Error: Could not run \"\"" + HelperProgramPath("no_such_helper") + "\"\": "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.CommandLine);
    auto event = NewEvent(c.CommandLine, 0);
    event->Start();
    // The status is empty until the first attempt to start, so any text means that the attempt has
    // been made.
    ASSERT_TRUE(RunLoopUntil([&] { return !event->GetStatusText().empty(); }));
    EXPECT_EQ(event->GetStatusText().substr(0, c.Status.size()), c.Status);
    EXPECT_FALSE(event->Triggered());
    event->Stop();
  }
}

}  // namespace
