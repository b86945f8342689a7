// A worker thread that runs one network probe (a ping, a connect test) per request and hands each
// result to the GUI thread through a message posted to a hidden window of its owner.
//
// The owner and the thread share only a state block. The thread owns its copy of the request
// (inside its probe function), so the owner may go away at any moment: destroying the worker
// marks the block cancelled and returns at once, never waiting for a probe in flight. The thread
// then ends as soon as its probe returns (a probe is bounded by its own time limit and may end
// sooner when it watches the cancel flag), and the result it got is dropped: nothing reaches the
// owner's handler after the worker was destroyed.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"
#include "services/uWindowMessenger.h"

// One probe's outcome, with the tick counts at which it began and ended.
template <typename TValue>
struct TProbeResult {
  TValue Value{};
  uint64_t StartTick = 0;
  uint64_t EndTick = 0;
};

// What an event holds of its worker. Destroying it stops the worker (see above).
template <typename TValue>
class IProbeWorker {
public:
  using TResult = TProbeResult<TValue>;
  // Called on the GUI thread after each probe.
  using THandler = std::function<void(const TResult&)>;

  virtual ~IProbeWorker() = default;
  // Asks for one probe and returns at once. Requests that come while a probe runs merge into one
  // further probe right after it.
  virtual void Request() = 0;
};

// True once the owner has let go of the worker; a long probe polls it to end early.
using TProbeCancel = std::atomic<bool>;

// The worker threads made and not ended yet (for the tests of their bounded stop).
int RunningProbeThreads();
void ProbeThreadStarted();
void ProbeThreadEnded();

template <typename TValue>
class TProbeThread : public IProbeWorker<TValue> {
public:
  using typename IProbeWorker<TValue>::TResult;
  using typename IProbeWorker<TValue>::THandler;
  // Runs on the worker thread; an exception it raises counts as the result Failed.
  using TProbe = std::function<TValue(const TProbeCancel& cancelled)>;

  // Made on the GUI thread, whose message loop must stay installed while the worker lives: the
  // thread reads that loop's tick count and posts to it, only under the state's lock and only
  // while not cancelled, so nothing of the owner's side is reached after the worker was
  // destroyed. Raises when no hidden window or no thread can be made.
  TProbeThread(TProbe probe, TValue failed, THandler handler)
      : FState(std::make_shared<TState>()),
        FHandler(std::move(handler)),
        FMessenger([this](TMessage& message) { return HandleMessage(message); }) {
    FState->Loop = &MessageLoop();
    FState->Window = FMessenger.Handle();
    ProbeThreadStarted();
    try {
      std::thread(Run, FState, std::move(probe), failed).detach();
    } catch (const std::system_error& e) {
      ProbeThreadEnded();
      throw Exception(e.what());
    }
  }

  ~TProbeThread() override {
    {
      std::lock_guard lock(FState->Mutex);
      FState->Cancelled = true;
      FState->Result.reset();
    }
    FState->Wake.notify_all();
  }

  void Request() override {
    {
      std::lock_guard lock(FState->Mutex);
      FState->Requested = true;
    }
    FState->Wake.notify_all();
  }

private:
  static constexpr uint32_t WM_PROBE_RESULT = WM_USER_BASE + 1;  // on the worker's own window

  struct TState {
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Requested = false;
    TProbeCancel Cancelled{false};
    std::optional<TResult> Result;  // posted, not yet taken by the GUI thread
    IMessageLoop* Loop = nullptr;
    TWindowHandle Window = 0;
  };

  // The thread: wait for a request, probe, hand the result over and wait until the GUI thread has
  // taken it (so every probe reaches the owner once, in order), until the owner lets go.
  static void Run(std::shared_ptr<TState> state, TProbe probe, TValue failed) {
    std::unique_lock lock(state->Mutex);
    while (!state->Cancelled) {
      if (!state->Requested) {
        state->Wake.wait(lock);
        continue;
      }
      state->Requested = false;
      TResult result;
      result.StartTick = state->Loop->TickCount64();
      lock.unlock();
      try {
        result.Value = probe(state->Cancelled);
      } catch (...) { result.Value = failed; }
      lock.lock();
      // Once cancelled, the loop (a static of the program) may be gone: it is reached only under
      // the lock, while the owner, which cancels under it, still holds the worker.
      if (state->Cancelled) break;
      result.EndTick = state->Loop->TickCount64();
      state->Result = result;
      // A post that cannot be queued loses this one result; the next request probes anew.
      if (!state->Loop->PostMessage(state->Window, WM_PROBE_RESULT, 0, 0)) state->Result.reset();
      state->Wake.wait(lock, [&] { return state->Cancelled || !state->Result; });
    }
    lock.unlock();
    probe = nullptr;  // the request's copy goes before the thread counts as ended
    ProbeThreadEnded();
  }

  bool HandleMessage(TMessage& message) {
    if (message.Msg != WM_PROBE_RESULT) return false;
    std::optional<TResult> result;
    {
      std::lock_guard lock(FState->Mutex);
      result = std::exchange(FState->Result, std::nullopt);
    }
    FState->Wake.notify_all();
    if (result && FHandler) FHandler(*result);
    return true;
  }

  std::shared_ptr<TState> FState;
  THandler FHandler;
  TWindowMessenger FMessenger;
};
