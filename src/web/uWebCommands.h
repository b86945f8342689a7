// The commands that the web server thread hands to the main window: run a quick action, start a
// preset, close the program. Each command is copied into a queue that the GUI thread owns, and
// the window message posted for it only wakes the main window, which then takes the queued
// commands with TakeWebCommands; no message parameter carries a pointer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The main window's messages, each posted with WParam 0 and LParam 0.
constexpr uint32_t WM_RUN_QUICK_ACTION = 1054;
constexpr uint32_t WM_START_PRESET = 1055;
constexpr uint32_t WM_CLOSE_APPLICATION = 1056;

struct TWebCommand {
  uint32_t Message = 0;  // one of the three above
  std::string Text;      // the quick-action ID or the preset name as the request gave it; empty for closing
  bool operator==(const TWebCommand&) const = default;
};

// Posts the message to the main window; false when there is none (the command is then dropped).
using TWebCommandWaker = std::function<bool(uint32_t message)>;
// Installs the waker (empty: none, every command is dropped) and returns the one it replaces. The
// program installs one that posts to the main form's window while that window exists.
TWebCommandWaker SetWebCommandWaker(TWebCommandWaker waker);

// Any thread: queues the command and wakes the main window; nothing is queued when no main
// window takes it.
void PostQuickActionToMainWindow(const std::string& id);
void PostPresetToMainWindow(const std::string& name);
void PostCloseToMainWindow();

// The GUI thread, when one of the three messages arrives: every queued command, oldest first,
// and the queue emptied. A message whose command an earlier call took already finds none.
std::vector<TWebCommand> TakeWebCommands();
