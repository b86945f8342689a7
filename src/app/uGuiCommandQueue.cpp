#include "app/uGuiCommandQueue.h"

#include <utility>

void TGuiCommandQueue::SetWakeUp(std::function<bool()> wakeUp) {
  std::lock_guard lock(FLock);
  FWakeUp = std::move(wakeUp);
  FWakeUpSent = false;
  // Commands that arrived while no one listened are not left waiting for the next post.
  if (!FCommands.empty()) WakeUp();
}

void TGuiCommandQueue::Post(TGuiCommandKind kind, std::string text) {
  std::lock_guard lock(FLock);
  if (FCommands.size() >= kMaxCommands) throw EGuiCommandQueueFull("Too many commands are waiting for the program");
  FCommands.push_back({kind, std::move(text)});
  // One wake-up per batch: the drain that it causes takes every command posted before it.
  if (!FWakeUpSent) WakeUp();
}

std::vector<TGuiCommand> TGuiCommandQueue::Drain() {
  std::lock_guard lock(FLock);
  std::vector<TGuiCommand> commands(std::make_move_iterator(FCommands.begin()),
                                    std::make_move_iterator(FCommands.end()));
  FCommands.clear();
  FWakeUpSent = false;
  return commands;
}

void TGuiCommandQueue::WakeUp() {
  if (FWakeUp) FWakeUpSent = FWakeUp();
}

TGuiCommandQueue& GuiCommands() {
  static TGuiCommandQueue queue;
  return queue;
}
