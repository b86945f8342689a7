#include "items/actions/uActionAlarm.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "lib/SysUtils.h"
#include "support/FakeAlarmDialog.h"
#include "support/SimulatedLoop.h"

namespace {

TEST(AlarmAction, HasNoSettingsAndNoDescription) {
  auto action = TZeActionObject::Create<TZeActionAlarm>();
  EXPECT_EQ(action->ID(), "Alarm");
  EXPECT_EQ(action->Name(), "Alarm");
  EXPECT_FALSE(action->Terminal());
  action->SetSettingsString("FILE=x.wav;");
  EXPECT_EQ(action->GetSettingsString(), "");
  EXPECT_EQ(action->GetDescription(), "");
}

TEST(AlarmAction, FinishesOnlyOnceTheUserClosedTheDialog) {
  TSimulatedLoop loop;
  TFakeAlarmDialog dialog;
  TZePlanner planner;
  PlanCountdown(planner, "TIME=0:00:01;", {PlannedAction<TZeActionAlarm>(""), PlannedAction<TZeActionAlarm>("")});
  std::string whileOpen;
  dialog.WhileOpen = [&] {
    whileOpen += planner.GetActionStatus(0) + "|" + planner.GetActionStatus(1) + " ";
    loop.RunFor(60000);  // the user takes a minute: the dialog's own loop runs meanwhile
  };
  planner.Start(0);
  loop.RunFor(1000);
  EXPECT_EQ(dialog.Shown, 2);
  EXPECT_EQ(whileOpen, "Started| Finished|Started ");
  EXPECT_EQ(planner.GetActionStatus(0) + "|" + planner.GetActionStatus(1), "Finished|Finished");
  EXPECT_EQ(planner.State(), psIdle);
}

TEST(AlarmAction, DialogThatFailsGivesTheErrorStatusWithItsMessage) {
  TFakeAlarmDialog dialog;
  dialog.WhileOpen = [] { throw Exception("Cannot create the window"); };
  auto action = TZeActionObject::Create<TZeActionAlarm>();
  TActionRequest request = arNone;
  // The exception has to end inside Run, as a false result that leaves the request as it was.
  EXPECT_FALSE(action->Run(request));
  EXPECT_EQ(request, arNone);
  EXPECT_EQ(action->GetStatusText(), "Error: Cannot create the window");
}

}  // namespace
