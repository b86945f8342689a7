// What the main window works out without its controls: where a new row goes and the status
// texts of a running planner.
#pragma once
#include <cstdint>
#include <string>

class TZePlanner;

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
