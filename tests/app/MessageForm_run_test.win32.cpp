// A run on the real planner and the real timers: a countdown, the message action with its dialog,
// then the utilities action that closes the program.
#include <gtest/gtest.h>

#include "app/MessageForm.win32.h"
#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "items/actions/uActionMessage.h"
#include "items/actions/uActionUtilities.h"
#include "ui/UiTestSupport.win32.h"

namespace {

TEST(Win32MessageRun, CountdownThenTheMessageDialogThenClosingTheProgram) {
  Application().Initialize();
  IMessageActionDialog* previous = SetMessageActionDialog(nullptr);
  InstallMessageActionDialog();
  const struct {
    const char* How;
    const char* Message;
    bool ClickOK;
  } cases[] = {
      {"confirmed with OK", "TEXT=Closing the program;SECONDS=30;", true},
      {"left to run out", "TEXT=Closing the program;SECONDS=1;", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.How);
    TZePlanner planner;
    PlanCountdown(planner, "TIME=0:00:02;",
                  {PlannedAction<TZeActionMessage>(c.Message), PlannedAction<TZeActionUtilities>("ACTION=1;")});
    bool exitRequested = false, finished = false;
    planner.OnExitRequest = [&] { exitRequested = true; };
    planner.OnFinished = [&] { finished = true; };
    std::string shownText;
    Application().OnIdle = [&] {
      auto* dialog = dynamic_cast<TForm_Message*>(TWnd::FromHandle(GetActiveWindow()));
      if (!dialog || !IsWindowVisible(dialog->Handle()) || !shownText.empty()) return;
      shownText = WindowText(dialog->Memo_Message.Handle());
      if (c.ClickOK) SendMessageW(dialog->BB_Continue.Handle(), BM_CLICK, 0, 0);
    };
    planner.Start(0);
    IMessageLoop& loop = MessageLoop();
    // Gives up after a generous time, so that a fault fails the test instead of hanging it.
    uint64_t giveUp = loop.TickCount64() + 15000;
    while (!exitRequested && !finished && loop.TickCount64() < giveUp) {
      loop.WaitForMessages(100);
      loop.ProcessMessages();
    }
    Application().OnIdle = nullptr;
    EXPECT_EQ(shownText, "Closing the program");
    EXPECT_TRUE(exitRequested);
    EXPECT_EQ(planner.State(), psIdle);
    EXPECT_EQ(planner.GetActionStatus(0), "Finished");
    EXPECT_EQ(planner.GetActionStatus(1), "Finished");
  }
  SetMessageActionDialog(previous);
}

}  // namespace
