// Checks of a window's keyboard order: the stops Tab visits, in reading order, and every control
// that should be one among them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/UiTestSupport.win32.h"

// The controls Tab visits from the first one, in order, until it comes back round (at most 200).
inline std::vector<HWND> TabCycle(HWND form) {
  std::vector<HWND> stops;
  HWND first = GetNextDlgTabItem(form, nullptr, FALSE);
  for (HWND stop = first; stop && stops.size() < 200; stop = GetNextDlgTabItem(form, stop, FALSE)) {
    if (!stops.empty() && stop == first) break;
    stops.push_back(stop);
  }
  return stops;
}

// A name for a window in test messages: its class and text.
inline std::string Describe(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Narrow(name) + " \"" + WindowText(window) + "\"";
}

inline BOOL CALLBACK CollectTabStopProc(HWND window, LPARAM data) {
  auto* stops = reinterpret_cast<std::vector<HWND>*>(data);
  bool stop = (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(window) && IsWindowEnabled(window);
  // A disabled container disables what it holds.
  for (HWND above = GetParent(window); stop && above && (GetWindowLongW(above, GWL_STYLE) & WS_CHILD);
       above = GetParent(above))
    stop = IsWindowEnabled(above) != FALSE;
  if (stop) stops->push_back(window);
  return TRUE;
}

// Every visible, usable control below the form that asks to be a tab stop.
inline std::vector<HWND> TabStopControls(HWND form) {
  std::vector<HWND> stops;
  EnumChildWindows(form, CollectTabStopProc, reinterpret_cast<LPARAM>(&stops));
  return stops;
}

// Whether b comes after a in reading order: a holds b (a container that is a stop itself, as a
// page control's tabs), b lies below a, or b stands on a's row (their heights overlap) to its right.
inline bool ReadsAfter(const RECT& a, const RECT& b) {
  bool holds = a.left <= b.left && a.top <= b.top && b.right <= a.right && b.bottom <= a.bottom;
  bool below = b.top >= a.bottom;
  bool sameRowRight = b.top < a.bottom && a.top < b.bottom && b.left >= a.right;
  return holds || below || sameRowRight;
}

// The first of the stops that stand in one column ending at rects[end]: the run before it that
// share its left edge, each below the one before.
inline size_t ColumnStart(const std::vector<RECT>& rects, size_t end) {
  size_t start = end;
  while (start > 0 && rects[start - 1].left == rects[end].left && rects[start].top >= rects[start - 1].bottom) --start;
  return start;
}

// Whether b begins the column beside the one that ends at rects[end], as a column read down goes
// on at the top of the next: the column is read whole (no stop of its left edge follows it below
// as closely as its own stops follow each other), and b stands on the row of the column's first
// stop, right of all of it.
inline bool StartsNextColumn(const std::vector<RECT>& rects, size_t end, const RECT& b) {
  size_t start = ColumnStart(rects, end);
  if (start == end) return false;
  LONG gap = 0, right = 0;
  for (size_t i = start; i <= end; ++i) {
    if (i > start) gap = std::max(gap, rects[i].top - rects[i - 1].bottom);
    right = std::max(right, rects[i].right);
  }
  const RECT &first = rects[start], &last = rects[end];
  for (const RECT& other : rects)
    if (other.left == last.left && other.top >= last.bottom && other.top <= last.bottom + gap) return false;
  return b.left >= right && b.top < first.bottom && first.top < b.bottom;
}

// Whether rects[i] comes after rects[i - 1] in reading order: top to bottom, left to right, where
// stops that stand in a column (one left edge, each below the one before) read down the column
// and then on at the top of the next.
inline bool FollowsInReadingOrder(const std::vector<RECT>& rects, size_t i) {
  return ReadsAfter(rects[i - 1], rects[i]) || StartsNextColumn(rects, i - 1, rects[i]);
}

// Tab visits every control that is a stop, and in reading order; the stops are returned for checks
// of their own.
inline std::vector<HWND> ExpectTabOrderFollowsLayout(HWND form) {
  std::vector<HWND> cycle = TabCycle(form);
  EXPECT_FALSE(cycle.empty());
  for (HWND control : TabStopControls(form))
    EXPECT_NE(std::find(cycle.begin(), cycle.end(), control), cycle.end()) << Describe(control) << " is never reached";
  std::vector<RECT> rects;
  for (HWND stop : cycle) rects.push_back(ClientRectIn(stop, form));
  for (size_t i = 1; i < cycle.size(); ++i)
    EXPECT_TRUE(FollowsInReadingOrder(rects, i)) << Describe(cycle[i]) << " follows " << Describe(cycle[i - 1]);
  return cycle;
}

// The window texts of the stops, for comparing a cycle with the expected order.
inline std::vector<std::string> StopTexts(const std::vector<HWND>& stops) {
  std::vector<std::string> texts;
  for (HWND stop : stops) texts.push_back(WindowText(stop));
  return texts;
}
