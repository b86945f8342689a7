// Commands that another thread (the web interface's server) hands to the GUI thread. Post copies
// the payload into the queue and only wakes the GUI thread; the GUI thread takes the commands out
// with Drain and carries them out itself. Nothing the poster owns is reached after Post returns.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

enum class TGuiCommandKind : uint8_t { RunQuickAction, StartPreset, CloseApplication };

struct TGuiCommand {
  TGuiCommandKind Kind;
  std::string Text;  // the quick action's ID or the preset's name; empty for closing
  bool operator==(const TGuiCommand&) const = default;
};

class TGuiCommandQueue {
public:
  // Called (under the queue's lock, from the posting thread) when a command arrives in an empty
  // queue: it must only wake the GUI thread, as a posted window message does. Unset: commands
  // wait until the next Drain.
  void SetWakeUp(std::function<void()> wakeUp);
  // From any thread.
  void Post(TGuiCommandKind kind, std::string text = {});
  // On the GUI thread: every command posted so far, oldest first; the queue is then empty.
  std::vector<TGuiCommand> Drain();

private:
  std::mutex FLock;
  std::deque<TGuiCommand> FCommands;
  std::function<void()> FWakeUp;
};

// The program's queue to its main window.
TGuiCommandQueue& GuiCommands();
