// Finding the top-level windows of other programs by their title, and closing them. A title is
// an exact text, or a wildcard mask when it holds "*" or "?" (lib/Masks.h; letter case ignored).
// An exact title finds any top-level window with exactly that text, hidden ones too, without
// sending it a message; a mask looks only at the visible windows that ListVisibleWindows gives.
// Every routine but the portable ones is Windows only and runs on the GUI thread; none raises but
// for want of memory.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A window handle as a number; 0 is no window.
using TWindowHandle = uintptr_t;

struct TWindowEntry {
  std::string Title;
  TWindowHandle Handle = 0;
  bool operator==(const TWindowEntry&) const = default;
};
using TWindowList = std::vector<TWindowEntry>;

// The time a mask search waits for each window to tell its title.
constexpr uint32_t kWindowTitleTimeoutMs = 1000;

// Whether Title is looked up as a mask: it holds "*" or "?" (brackets alone do not count).
bool IsWindowTitleMask(std::string_view title);
// The handle of the first entry whose title matches Mask; 0 when none does.
TWindowHandle FirstMatchingWindow(const TWindowList& list, std::string_view mask);

// The window's text, asked for with a message that gives up after TimeoutMs, so that a window
// that does not answer cannot hold the caller up for longer; at most 255 UTF-16 units come back.
// The empty text when the window does not answer in time or the call fails.
std::string GetWindowTitle(TWindowHandle window, uint32_t timeoutMs);
// Replaces List by the visible top-level windows that are not tool windows and whose title
// (read with kWindowTitleTimeoutMs) is not blank, in the system's order. The title is kept as
// read, untrimmed. Takes up to a second for each visible window that does not answer.
void ListVisibleWindows(TWindowList& list);
// 0 for a blank Title; a mask's first match among ListVisibleWindows; else the system's exact
// lookup among all top-level windows.
TWindowHandle FindWindowByTitle(const std::string& title);
bool WindowExistsByTitle(const std::string& title);
// Posts WM_CLOSE to the window that FindWindowByTitle finds, which asks it to close; true when the
// message was queued. Posting never waits for the window, so a hung window cannot hang the caller.
bool CloseWindowByTitle(const std::string& title);
// The same with WM_QUIT, which ends the message loop of the window's thread without asking it.
bool QuitWindowByTitle(const std::string& title);
// Terminates the process that owns the window that FindWindowByTitle finds (exit code 1); false
// when there is no such window or the process cannot be terminated.
bool KillWindowByTitle(const std::string& title);
