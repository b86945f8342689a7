// Commands that another thread (the web interface's server) hands to the GUI thread. Post copies
// the payload into the queue and only wakes the GUI thread; the GUI thread takes the commands out
// with Drain and carries them out itself. Nothing the poster owns is reached after Post returns.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "lib/SysUtils.h"

enum class TGuiCommandKind : uint8_t { RunQuickAction, StartPreset, CloseApplication };

struct TGuiCommand {
  TGuiCommandKind Kind;
  std::string Text;  // the quick action's ID or the preset's name; empty for closing
  bool operator==(const TGuiCommand&) const = default;
};

// A command refused because the queue is full: nothing of it was queued.
class EGuiCommandQueueFull : public Exception {
public:
  using Exception::Exception;
};

class TGuiCommandQueue {
public:
  // The most commands that wait at once; a GUI thread that drains them keeps far below it.
  static constexpr size_t kMaxCommands = 256;

  // Called (under the queue's lock, from the posting thread) to wake the GUI thread: it must only
  // wake it, as a posted window message does, and answer whether the wake-up was sent. It is
  // called at a post whenever no wake-up was sent since the last Drain, so one that failed is
  // tried again at the next post. Unset: commands wait until the next Drain.
  void SetWakeUp(std::function<bool()> wakeUp);
  // From any thread. Raises EGuiCommandQueueFull when kMaxCommands wait already.
  void Post(TGuiCommandKind kind, std::string text = {});
  // On the GUI thread: every command posted so far, oldest first; the queue is then empty.
  std::vector<TGuiCommand> Drain();

private:
  void WakeUp();

  std::mutex FLock;
  std::deque<TGuiCommand> FCommands;
  std::function<bool()> FWakeUp;
  bool FWakeUpSent = false;  // since the last Drain
};

// The program's queue to its main window.
TGuiCommandQueue& GuiCommands();
