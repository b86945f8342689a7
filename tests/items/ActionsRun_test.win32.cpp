// A whole run on the real planner, timers and programs: a countdown, then a program waited for, a
// screenshot, closing a window, killing processes and closing the program.
#include <gtest/gtest.h>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "items/actions/uActionCloseWindow.h"
#include "items/actions/uActionKillProcess.h"
#include "items/actions/uActionRunProgram.h"
#include "items/actions/uActionScreenshot.h"
#include "items/actions/uActionUtilities.h"
#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "support/HelperPrograms.h"
#include "support/ImageChecks.h"
#include "support/TempFolder.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// The settings string of one key and value.
std::string Setting(const std::string& key, const std::string& value) {
  // TQueryStr puts key and value into the settings form, so callers can append further KEY=value;
  // pairs straight after the result.
  TQueryStr settings;
  settings.SetStr(key, value);
  return settings.Serialize();
}

// Runs five actions one after another behind a one-second countdown. The target windows exist
// before the plan starts, because the close and kill actions fail when nothing matches.
TEST(Win32ActionsRun, CountdownThenProgramScreenshotCloseWindowKillProcessAndClose) {
  TTempFolder folder;
  std::string title = UniqueWindowTitle("Run closes me");
  uintptr_t window = StartWindowHelper("show_window", title);
  ASSERT_NE(window, 0u);
  std::string stubborn = UniqueWindowTitle("Run kills me");
  // Two processes of the same program are started, so the later kill by name has to end both and
  // not just the first it finds.
  ASSERT_NE(StartWindowHelper("stubborn_window", stubborn + " 1"), 0u);
  ASSERT_NE(StartWindowHelper("stubborn_window", stubborn + " 2"), 0u);
  std::string shot = folder / "run.jpg";
  std::string marker = folder / "ran.txt";

  TZePlanner planner;
  PlanCountdown(planner, "TIME=0:00:01;",
                {PlannedAction<TZeActionRunProgram>(
                     Setting("Command", "\"" + HelperProgramPath("echo_args") + "\" --out=\"" + marker + "\" done") +
                     "WAIT=True;"),
                 PlannedAction<TZeActionScreenshot>("NAMINGSCHEMA=1;" + Setting("Path", shot)),
                 PlannedAction<TZeActionCloseWindow>(Setting("WindowTitle", title) + "METHOD=1;"),
                 PlannedAction<TZeActionKillProcess>("PROCESSNAME=stubborn_window.exe;"),
                 PlannedAction<TZeActionUtilities>("ACTION=1;")});
  bool exitRequested = false;
  // The handler only records the request, so the test process lives on to check the results.
  planner.OnExitRequest = [&] { exitRequested = true; };
  planner.Start(0);
  // Both conditions are waited for, because the exit request alone does not tell that the planner
  // is idle again.
  PumpUntil([&] { return exitRequested && planner.State() == psIdle; });

  EXPECT_TRUE(exitRequested);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(planner.GetActionStatus(i), "Finished") << i;
  EXPECT_EQ(ReadFileToString(marker), "done\n");
  TJpegFrame frame = ReadJPEGFrame(ReadFileToString(shot));
  EXPECT_EQ(frame.Width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(frame.Height, GetSystemMetrics(SM_CYSCREEN));
  // The window belongs to another process, so a finished close action does not yet mean that it is
  // gone; the check polls.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(reinterpret_cast<HWND>(window)); }));
  // With 0 in place of a process id the question is about the name alone.
  EXPECT_TRUE(WaitUntil([] { return !IsProcessRunning("stubborn_window.exe", 0); }));
  EndWindowHelpers();
}

}  // namespace
