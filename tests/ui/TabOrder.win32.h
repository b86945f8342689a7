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

// Tab visits every control that is a stop, and in reading order (top to bottom, left to right);
// the stops are returned for checks of their own.
inline std::vector<HWND> ExpectTabOrderFollowsLayout(HWND form) {
  std::vector<HWND> cycle = TabCycle(form);
  EXPECT_FALSE(cycle.empty());
  for (HWND control : TabStopControls(form))
    EXPECT_NE(std::find(cycle.begin(), cycle.end(), control), cycle.end()) << Describe(control) << " is never reached";
  for (size_t i = 1; i < cycle.size(); ++i) {
    RECT before = ClientRectIn(cycle[i - 1], form), after = ClientRectIn(cycle[i], form);
    EXPECT_TRUE(ReadsAfter(before, after)) << Describe(cycle[i]) << " follows " << Describe(cycle[i - 1]);
  }
  return cycle;
}

// The window texts of the stops, for comparing a cycle with the expected order.
inline std::vector<std::string> StopTexts(const std::vector<HWND>& stops) {
  std::vector<std::string> texts;
  for (HWND stop : stops) texts.push_back(WindowText(stop));
  return texts;
}
