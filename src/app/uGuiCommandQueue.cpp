#include "app/uGuiCommandQueue.h"

#include <utility>

void TGuiCommandQueue::SetWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(FLock);
  FWakeUp = std::move(wakeUp);
  // Commands that arrived while no one listened are not left waiting for the next post.
  if (FWakeUp && !FCommands.empty()) FWakeUp();
}

void TGuiCommandQueue::Post(TGuiCommandKind kind, std::string text) {
  std::lock_guard lock(FLock);
  bool wasEmpty = FCommands.empty();
  FCommands.push_back({kind, std::move(text)});
  // One wake-up per batch: the drain that it causes takes every command posted before it.
  if (wasEmpty && FWakeUp) FWakeUp();
}

std::vector<TGuiCommand> TGuiCommandQueue::Drain() {
  std::lock_guard lock(FLock);
  std::vector<TGuiCommand> commands(std::make_move_iterator(FCommands.begin()),
                                    std::make_move_iterator(FCommands.end()));
  FCommands.clear();
  return commands;
}

TGuiCommandQueue& GuiCommands() {
  static TGuiCommandQueue queue;
  return queue;
}
