#include "items/actions/uActionMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "items/actions/uActionUtilities.h"
#include "lib/SysUtils.h"
#include "support/SimulatedLoop.h"

namespace {

// Answers every dialog with Choice and remembers what it was shown. Installs itself.
class TFakeMessageDialog : public IMessageActionDialog {
public:
  // Installing returns the dialog that was set before. Keeping it lets the destructor put it back,
  // so fakes have to be destroyed in the reverse order of their creation.
  TFakeMessageDialog() : FPrevious(SetMessageActionDialog(this)) {}
  ~TFakeMessageDialog() override { SetMessageActionDialog(FPrevious); }

  uint8_t ShowMessageDialog(const TMessageDialogOptions& options) override {
    Shown.push_back(options);
    // The hook runs after the options are recorded, so a hook that throws still leaves its dialog
    // in Shown.
    if (WhileOpen) WhileOpen();
    return Choice;
  }

  uint8_t Choice = mcContinue;
  std::function<void()> WhileOpen;
  std::vector<TMessageDialogOptions> Shown;

private:
  IMessageActionDialog* FPrevious;
};

std::unique_ptr<TZeActionMessage> NewMessage(const std::string& settings) {
  auto action = TZeActionObject::Create<TZeActionMessage>();
  action->SetSettingsString(settings);
  return action;
}

TEST(MessageAction, NewMessageShowsAnEmptyTextForTenSeconds) {
  auto action = TZeActionObject::Create<TZeActionMessage>();
  EXPECT_EQ(action->ID(), "Message");
  EXPECT_EQ(action->Name(), "Message");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(),
            "TEXT=;SECONDS=10;MINIMIZEALLWINDOWS=False;DISABLERESTART=False;DISABLECANCEL=False;DISABLEEXIT=False;"
            "STAYONTOP=False;");
  EXPECT_EQ(action->GetDescription(), "Message \"\" for 10 seconds");
}

TEST(MessageAction, DescriptionShortensTheTextAndTellsTheTimeAndTheOptions) {
  const struct {
    const char *Settings, *Description;
  } cases[] = {
      {"TEXT=Backup done;SECONDS=59;", "Message \"Backup done\" for 59 seconds"},
      {"TEXT=Backup done;SECONDS=60;", "Message \"Backup done\" for 1 minutes"},
      {"TEXT=Backup done;SECONDS=61;", "Message \"Backup done\" for 1 minutes 1 seconds"},
      {"TEXT=Backup done;SECONDS=90;", "Message \"Backup done\" for 1 minutes 30 seconds"},
      {"TEXT=Backup done;", "Message \"Backup done\" for 0 seconds"},
      {"TEXT=Exactly twenty chars;SECONDS=5;STAYONTOP=True;",
       "Message \"Exactly twenty chars\" for 5 seconds (on top)"},
      {"TEXT=The computer shuts down soon.;SECONDS=600;MINIMIZEALLWINDOWS=True;DISABLERESTART=True;"
       "DISABLECANCEL=True;DISABLEEXIT=True;STAYONTOP=True;",
       "Message \"The computer shut...\" for 10 minutes (minimize all) (on top) (no cancel) (no restart) (no exit)"},
      {"TEXT=Bye;SECONDS=30;DISABLERESTART=True;", "Message \"Bye\" for 30 seconds (no restart)"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewMessage(c.Settings)->GetDescription(), c.Description) << c.Settings;
}

TEST(MessageAction, TheUsersChoiceBecomesThePlannersRequest) {
  const struct {
    uint8_t Choice;
    TActionRequest Request;
  } cases[] = {
      {mcTimedOut, arNone},          {mcCancel, arStopPlanner},    {mcContinue, arNone},
      {mcRestart, arRestartPlanner}, {mcExit, arCloseApplication}, {9, arNone},
  };
  for (const auto& c : cases) {
    TFakeMessageDialog dialog;
    dialog.Choice = c.Choice;
    auto action = NewMessage("TEXT=Shutting down;SECONDS=30;");
    TActionRequest request = arNone;
    EXPECT_TRUE(action->Run(request)) << int(c.Choice);
    EXPECT_EQ(request, c.Request) << int(c.Choice);
    EXPECT_EQ(action->GetStatusText(), "Finished") << int(c.Choice);
    EXPECT_EQ(dialog.Shown.size(), 1u);
  }
}

// Each case sets few keys and compares all the fields, so a flag that landed in the wrong field
// would show up. %3B is an escaped semicolon and belongs to the text, and a negative time is
// passed on unchanged.
TEST(MessageAction, DialogGetsTheTextTimeOutAndEachFlagFromTheSettings) {
  const struct {
    const char* Settings;
    TMessageDialogOptions Expected;
  } cases[] = {
      {"TEXT=Hi;SECONDS=75;DISABLECANCEL=True;", {.Text = "Hi", .Seconds = 75, .DisableCancel = true}},
      {"TEXT=Hi;SECONDS=1;DISABLERESTART=True;", {.Text = "Hi", .Seconds = 1, .DisableRestart = true}},
      {"TEXT=Hi;DISABLEEXIT=True;", {.Text = "Hi", .DisableExit = true}},
      {"TEXT=a%3Bb;STAYONTOP=True;", {.Text = "a;b", .StayOnTop = true}},
      {"SECONDS=-5;", {.Seconds = -5}},
  };
  for (const auto& c : cases) {
    TFakeMessageDialog dialog;
    NewMessage(c.Settings)->Run();
    ASSERT_EQ(dialog.Shown.size(), 1u) << c.Settings;
    const TMessageDialogOptions& shown = dialog.Shown[0];
    EXPECT_EQ(shown.Text, c.Expected.Text) << c.Settings;
    EXPECT_EQ(shown.Seconds, c.Expected.Seconds) << c.Settings;
    EXPECT_EQ(shown.DisableCancel, c.Expected.DisableCancel) << c.Settings;
    EXPECT_EQ(shown.DisableRestart, c.Expected.DisableRestart) << c.Settings;
    EXPECT_EQ(shown.DisableExit, c.Expected.DisableExit) << c.Settings;
    EXPECT_EQ(shown.StayOnTop, c.Expected.StayOnTop) << c.Settings;
  }
}

// A dialog that throws gives no answer, so no request may come out of the run.
TEST(MessageAction, DialogThatFailsGivesTheErrorStatusWithItsMessage) {
  TFakeMessageDialog dialog;
  dialog.WhileOpen = [] { throw Exception("Cannot create the window"); };
  auto action = NewMessage("TEXT=Hi;");
  TActionRequest request = arNone;
  EXPECT_FALSE(action->Run(request));
  EXPECT_EQ(request, arNone);
  EXPECT_EQ(action->GetStatusText(), "Error: Cannot create the window");
}

TEST(MessageAction, ChoiceInARunFromACountdownToClosingTheProgram) {
  const struct {
    uint8_t Choice;
    const char *Journal, *Statuses;
    TPlannerState State;
  } cases[] = {
      {mcTimedOut, "start stopped exit", "Finished|Finished", psIdle},
      {mcContinue, "start stopped exit", "Finished|Finished", psIdle},
      {mcCancel, "start stopped", "Finished|", psIdle},
      {mcRestart, "start stopped start", "|", psMonitoring},
      {mcExit, "start stopped exit", "Finished|", psIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Choice));
    TSimulatedLoop loop;
    TFakeMessageDialog dialog;
    dialog.Choice = c.Choice;
    std::string journal;
    auto note = [&](const char* what) { journal += (journal.empty() ? "" : " ") + std::string(what); };
    TZePlanner planner;
    PlanCountdown(
        planner, "TIME=0:00:02;",
        {PlannedAction<TZeActionMessage>("TEXT=Closing;SECONDS=10;"), PlannedAction<TZeActionUtilities>("ACTION=1;")});
    planner.OnBeforeStart = [&, plan = planner.OnBeforeStart] {
      note("start");
      plan();
    };
    planner.OnStopped = [&] { note("stopped"); };
    planner.OnExitRequest = [&] { note("exit"); };
    planner.Start(0);
    loop.RunFor(1999);
    EXPECT_TRUE(dialog.Shown.empty());
    loop.RunFor(1);
    EXPECT_EQ(dialog.Shown.size(), 1u);
    EXPECT_EQ(journal, c.Journal);
    EXPECT_EQ(planner.GetActionStatus(0) + "|" + planner.GetActionStatus(1), c.Statuses);
    EXPECT_EQ(planner.State(), c.State);
  }
}

}  // namespace
