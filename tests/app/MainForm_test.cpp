// Where the main window puts a new row, the status texts while the planner runs and the
// configuration as plain text.
#include "app/MainForm.h"

#include <gtest/gtest.h>

#include "app/uSettings.h"
#include "core/PlannerFixture.h"
#include "support/DefaultAppSettings.h"

namespace {

// With no row selected (-1) each position gives -1, and so does rpEnd when a row is selected.
// Above takes the selected index itself and below the next one, so row 3 gives 3 and 4.
TEST(MainFormRows, InsertIndexForEachPosition) {
  struct {
    int selected;
    TRowInsertPosition position;
    int index;
  } cases[] = {
      {-1, rpEnd, -1}, {-1, rpAbove, -1}, {-1, rpBelow, -1}, {0, rpEnd, -1},
      {0, rpAbove, 0}, {0, rpBelow, 1},   {3, rpAbove, 3},   {3, rpBelow, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InsertIndexFor(c.selected, c.position), c.index) << c.selected << " " << int(c.position);
}

class RunningStatusTest : public PlannerTest {
protected:
  TDefaultAppSettings Settings;
};

TEST_F(RunningStatusTest, TheHintShowsTheOnlyEventOrTheNumberOfEvents) {
  Actions = {Action("NAME=last;")};
  struct {
    int events;
    bool status, details;
    const char* hint;
  } cases[] = {
      {1, true, false, "Fake Event\r\nWaiting"},
      {1, false, true, "Fake Event\r\nSchedule 9000:1"},
      {1, true, true, "Fake Event\r\nSchedule 9000:1\r\nWaiting"},
      {1, false, false, "Running for 0:00:05\r\nMonitoring 1 event(s)"},
      {2, true, true, "Running for 0:00:05\r\nMonitoring 2 event(s)"},
  };
  for (const auto& c : cases) {
    Events.assign(c.events, "SCHEDULE=9000:1;");
    AppSettings.EventStatusInTrayIconHint = c.status;
    AppSettings.EventDetailsInTrayIconHint = c.details;
    planner.Start(0);
    Loop.RunFor(5400);
    TRunningStatus status = RunningStatus(planner, c.events);
    EXPECT_EQ(status.Text, "Running for 0:00:05");
    EXPECT_EQ(status.Hint, c.hint) << c.events << c.status << c.details;
    Rewind();
  }
}

TEST_F(RunningStatusTest, LongRunsShowUnpaddedHours) {
  Events = {"SCHEDULE=999999999:1;", "SCHEDULE=999999999:1;"};
  Actions = {Action("NAME=last;")};
  planner.Start(0);
  // This is 360061 seconds, or 100 hours, 1 minute and 1 second; the hours run on past 24 instead
  // of turning into days.
  Loop.RunFor((100 * 3600 + 61) * 1000ull);
  EXPECT_EQ(RunningStatus(planner, 2).Text, "Running for 100:01:01");
}

// A run in which an action failed must not read as a success, in the status bar or the balloon.
TEST_F(PlannerTest, AFinishedRunSaysWhetherAnActionEndedWithAnError) {
  struct {
    std::vector<TActionRecipe> actions;
    const char* text;
    const char* balloon;
  } cases[] = {
      {{Action("NAME=a;"), Action("NAME=b;")}, "Finished", "Actions have been executed."},
      {{Action("NAME=a;FAIL=True;"), Action("NAME=b;")},
       "Finished, but an action ended with an error.",
       "Finished, but an action ended with an error."},
      {{Action("NAME=a;"), Action("NAME=b;RAISE=File not found;")},
       "Finished, but an action ended with an error.",
       "Finished, but an action ended with an error."},
  };
  for (const auto& c : cases) {
    Actions = c.actions;
    planner.ExecuteNow();
    ASSERT_FALSE(planner.IsActive());
    TFinishedStatus status = FinishedStatus(planner);
    EXPECT_EQ(status.Text, c.text) << ActionStatuses(planner);
    EXPECT_EQ(status.BalloonTitle, "Finished");
    EXPECT_EQ(status.BalloonText, c.balloon);
    EXPECT_EQ(status.Failed, std::string(c.text) != "Finished");
  }
  // A new run starts from fresh statuses: an earlier failure does not carry over.
  Actions = {Action("NAME=a;")};
  planner.ExecuteNow();
  EXPECT_FALSE(FinishedStatus(planner).Failed);
}

TEST(MainFormExport, RowsAreNumberedLinesWithTheirDetailsWhenThereAreAny) {
  EXPECT_EQ(RowExportText("Countdown", "5 seconds"), "Countdown: 5 seconds");
  EXPECT_EQ(RowExportText("Shutdown", ""), "Shutdown");
  EXPECT_EQ(NumberedLines({}), "");
  EXPECT_EQ(NumberedLines({"a"}), "1) a");
  // The line break stands between rows only, so the last line ends without one.
  EXPECT_EQ(NumberedLines({"a", "b: c", "d"}), "1) a\r\n2) b: c\r\n3) d");
}

TEST(MainFormExport, TheWholeConfigurationHasAHeaderForEachListAndNamesTheLogic) {
  // The blank line is the empty event text between the header's line break and the one before
  // "Actions:".
  EXPECT_EQ(ConfigurationExportText(zelALL, "", ""), "Events [ALL]:\r\n\r\nActions:\r\n");
  EXPECT_EQ(ConfigurationExportText(zel1BY1, "1) Countdown: 10 seconds", "1) Shutdown"),
            "Events [1BY1]:\r\n1) Countdown: 10 seconds\r\nActions:\r\n1) Shutdown");
}

}  // namespace
