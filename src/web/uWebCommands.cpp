/*
 * Keeps one process-wide queue of commands behind a single mutex: the posting functions append to
 * it and call the waker, and TakeWebCommands empties it. A command stays queued only while a waker
 * is installed and reports success.
 */
#include "web/uWebCommands.h"

#include <mutex>
#include <utility>

namespace {

struct TCommandQueue {
  std::mutex Lock;
  TWebCommandWaker Waker;
  std::vector<TWebCommand> Commands;
};

TCommandQueue& Queue() {
  static TCommandQueue queue;
  return queue;
}

void Post(uint32_t message, const std::string& text) {
  TCommandQueue& queue = Queue();
  std::lock_guard<std::mutex> lock(queue.Lock);
  if (!queue.Waker) return;
  // Queued before the wake-up, so that the woken window finds it; taken back when no window woke.
  queue.Commands.push_back({message, text});
  // The waker runs with the lock held, so pop_back removes exactly the command just pushed. A
  // waker that called back into this queue would deadlock.
  if (!queue.Waker(message)) queue.Commands.pop_back();
}

}  // namespace

TWebCommandWaker SetWebCommandWaker(TWebCommandWaker waker) {
  TCommandQueue& queue = Queue();
  std::lock_guard<std::mutex> lock(queue.Lock);
  return std::exchange(queue.Waker, std::move(waker));
}

void PostQuickActionToMainWindow(const std::string& id) { Post(WM_RUN_QUICK_ACTION, id); }

void PostPresetToMainWindow(const std::string& name) { Post(WM_START_PRESET, name); }

void PostCloseToMainWindow() { Post(WM_CLOSE_APPLICATION, {}); }

std::vector<TWebCommand> TakeWebCommands() {
  TCommandQueue& queue = Queue();
  std::lock_guard<std::mutex> lock(queue.Lock);
  return std::exchange(queue.Commands, {});
}
