/*
 * Turns the state of the planner and plain row data into the texts and indexes that the main
 * window shows or uses. The functions keep no state of their own; they read the planner, the hint
 * settings in AppSettings and the translatable strings, and return new values.
 */
#include "app/MainForm.h"

#include "app/uSettings.h"
#include "core/uPlanner.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWinUtils.h"

namespace {
constexpr TResourceString msg_status_running_for{"ustrings.msg_status_running_for", "Running for %s"};
constexpr TResourceString msg_status_monitoring_events{"ustrings.msg_status_monitoring_events",
                                                       "Monitoring %d event(s)"};
constexpr TResourceString msg_status_finished{"ustrings.msg_status_finished", "Finished"};
constexpr TResourceString msg_status_finished_with_errors{"ustrings.msg_status_finished_with_errors",
                                                          "Finished, but an action ended with an error."};
constexpr TResourceString msg_balloon_finished{"ustrings.msg_balloon_finished", "Finished"};
constexpr TResourceString msg_balloon_finished_text{"ustrings.msg_balloon_finished_text",
                                                    "Actions have been executed."};
constexpr TResourceString sevents{"uplannerevents.sevents", "Events"};
constexpr TResourceString sactions{"uplanneractions.sactions", "Actions"};
}  // namespace

int InsertIndexFor(int selected, TRowInsertPosition position) {
  // Tested first, so that rpBelow without a selection appends instead of giving -1 + 1 = 0, the
  // top row. With row 2 selected, rpAbove gives 2 and rpBelow 3.
  if (selected < 0 || position == rpEnd) return -1;
  return position == rpAbove ? selected : selected + 1;
}

TRunningStatus RunningStatus(const TZePlanner& planner, int eventRows) {
  TRunningStatus status;
  // Part seconds are cut off, not rounded: an elapsed time of 61,999 is shown as 61 seconds.
  status.Text = Format(msg_status_running_for.Str(),
                       {SecondsToDurationText(static_cast<int64_t>(planner.GetElapsedTime() / 1000))});
  // Event 0 is read only when there is exactly one row, so eventRows has to agree with the
  // planner's own events.
  if (eventRows == 1 && (AppSettings.EventStatusInTrayIconHint || AppSettings.EventDetailsInTrayIconHint)) {
    status.Hint = planner.GetEventName(0);
    if (AppSettings.EventDetailsInTrayIconHint) status.Hint += "\r\n" + planner.GetEventDescription(0);
    if (AppSettings.EventStatusInTrayIconHint) status.Hint += "\r\n" + planner.GetEventStatus(0);
  } else {
    // Also used for a single event when both hint settings are off. For 3 events the second line
    // is "Monitoring 3 event(s)".
    status.Hint = status.Text + "\r\n" + Format(msg_status_monitoring_events.Str(), {eventRows});
  }
  return status;
}

TFinishedStatus FinishedStatus(const TZePlanner& planner) {
  if (!planner.AnyActionFailed()) return {msg_status_finished, msg_balloon_finished, msg_balloon_finished_text, false};
  std::string failed = msg_status_finished_with_errors;
  // The balloon keeps the title "Finished" after an error too; its text and the Failed flag tell
  // the difference.
  return {failed, msg_balloon_finished, failed, true};
}

std::string RowExportText(const std::string& caption, const std::string& details) {
  return details.empty() ? caption : caption + ": " + details;
}

std::string NumberedLines(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes in front of every line but the first: "a" and "b" give "1) a", CR LF, "2) b",
  // and no lines give an empty text.
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + std::to_string(i + 1) + ") " + lines[i];
  return text;
}

std::string ConfigurationExportText(TZeLogic logic, const std::string& eventsText, const std::string& actionsText) {
  // eventsText is expected without a closing line break, as NumberedLines makes it. When it is
  // empty, a blank line stands between the two headers.
  return sevents.Str() + " [" + GetLogicName(logic) + "]:\r\n" + eventsText + "\r\n" + sactions.Str() + ":\r\n" +
         actionsText;
}
