// What the main window works out without its controls: where a new row goes, the status texts
// of a running planner and the configuration as plain text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TZePlanner;
enum TZeLogic : uint8_t;

// Where the add commands put the new row.
enum TRowInsertPosition : uint8_t { rpEnd, rpAbove, rpBelow };

// The index for a new row: -1 (append) without a selected row or for rpEnd, else the selected
// row's index (rpAbove) or the one after it (rpBelow).
int InsertIndexFor(int selected, TRowInsertPosition position);

struct TRunningStatus {
  std::string Text;  // the status bar's
  std::string Hint;  // the tray icon's
};
// While the planner is active: "Running for H:MM:SS", and for the tray the running time with
// the number of events, or, for a single event with the hint settings on, its name followed by
// its details and status as those settings ask.
TRunningStatus RunningStatus(const TZePlanner& planner, int eventRows);

struct TFinishedStatus {
  std::string Text;  // the status bar's
  std::string BalloonTitle;
  std::string BalloonText;
  bool Failed = false;
};
// After the actions ran: "Finished" and "Actions have been executed.", or, when an action of the
// run ended with an error, a text that says so in both places.
TFinishedStatus FinishedStatus(const TZePlanner& planner);

// A row as plain text: its caption, and ": " with its details when there are any.
std::string RowExportText(const std::string& caption, const std::string& details);
// The lines numbered from 1 ("1) ..."), joined by CR LF with none after the last.
std::string NumberedLines(const std::vector<std::string>& lines);
// The whole configuration: a header naming the logic, the events, a header and the actions.
std::string ConfigurationExportText(TZeLogic logic, const std::string& eventsText, const std::string& actionsText);
