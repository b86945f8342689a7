// The probe worker on a real thread, with a probe that the test holds at a gate.
#include "services/uProbeWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A message loop whose posts may come from any thread (as Windows' do); it has no timers.
class TThreadedLoop : public IMessageLoop {
public:
  // Makes this loop the current one for the time it exists; the destructor restores the one
  // before.
  TThreadedLoop() : FPrevious(SetMessageLoop(this)) {}
  ~TThreadedLoop() override { SetMessageLoop(FPrevious); }

  uint64_t TickCount64() override {
    ++Touches;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  }
  TWindowHandle CreateHiddenWindow(TMessageHandler handler) override {
    std::lock_guard lock(FMutex);
    FWindows[++FLastWindow] = std::move(handler);
    return FLastWindow;
  }
  void DestroyHiddenWindow(TWindowHandle window) override {
    std::lock_guard lock(FMutex);
    FWindows.erase(window);
  }
  bool PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) override {
    ++Touches;
    {
      std::lock_guard lock(FMutex);
      if (!FWindows.count(window)) return false;
      FQueue.push_back({window, {msg, wParam, lParam, 0}});
    }
    FPosted.notify_all();
    return true;
  }
  TTimerId StartTimer(uint32_t, std::function<void()>) override { return 0; }
  void StopTimer(TTimerId) override {}
  void ProcessMessages() override {
    for (;;) {
      std::unique_lock lock(FMutex);
      if (FQueue.empty()) return;
      auto [window, message] = FQueue.front();
      FQueue.pop_front();
      auto found = FWindows.find(window);
      if (found == FWindows.end()) continue;
      TMessageHandler handler = found->second;
      lock.unlock();
      handler(message);
    }
  }
  void WaitForMessages(uint32_t timeoutMs) override {
    std::unique_lock lock(FMutex);
    FPosted.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !FQueue.empty(); });
  }

  // The worker's reads of the tick count and its posts: what it must not do once let go, when the
  // loop may already be gone.
  std::atomic<int> Touches{0};

  // Handles messages until done holds or the time is up.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      // Short waits, because the condition may change without a message being posted, as when a
      // thread ends.
      WaitForMessages(20);
      ProcessMessages();
    }
    return done();
  }

private:
  struct TPosted {
    TWindowHandle Window;
    TMessage Message;
  };
  IMessageLoop* FPrevious;
  std::mutex FMutex;
  std::condition_variable FPosted;
  std::map<TWindowHandle, TMessageHandler> FWindows;
  std::deque<TPosted> FQueue;
  TWindowHandle FLastWindow = 0;
};

// A probe that waits at a gate the test opens, counting the probes begun.
class TGate {
public:
  // Returns the probe's number, counted from 1 when it begins, so a result tells which probe made
  // it. The probe waits until a pass is available or, if told to honour it, until its cancel flag
  // is set.
  int Probe(const TProbeCancel& cancelled, bool honourCancel) {
    std::unique_lock lock(FMutex);
    int number = ++FBegun;
    FChanged.notify_all();
    FChanged.wait(lock, [&] { return FOpen > 0 || (honourCancel && cancelled.load()); });
    // A probe that leaves through its cancel flag while no pass is available must not push the
    // count below zero.
    if (FOpen > 0) --FOpen;
    return number;
  }
  // Passes add up and are kept, so the gate may be opened before the probe arrives.
  void Open(int probes = 1) {
    std::lock_guard lock(FMutex);
    FOpen += probes;
    FChanged.notify_all();
  }
  // Wakes probes that watch their cancel flag.
  void Poke() {
    // The flag is set without this mutex. Taking it here means a probe that has just tested the
    // flag is already waiting when the notification comes, so the wake-up is not lost.
    std::lock_guard lock(FMutex);
    FChanged.notify_all();
  }
  bool WaitBegun(int count) {
    std::unique_lock lock(FMutex);
    return FChanged.wait_for(lock, 5s, [&] { return FBegun >= count; });
  }
  int Begun() {
    std::lock_guard lock(FMutex);
    return FBegun;
  }

private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  int FBegun = 0;
  int FOpen = 0;
};

class ProbeWorkerTest : public testing::Test {
protected:
  std::unique_ptr<TProbeThread<int>> NewWorker(bool honourCancel = false) {
    return std::make_unique<TProbeThread<int>>(
        [this, honourCancel](const TProbeCancel& cancelled) { return Gate.Probe(cancelled, honourCancel); }, -1,
        [this](const TProbeResult<int>& result) {
          // Results are handed over while the test pumps the loop, on the test's own thread, so
          // the vector needs no lock.
          EXPECT_LE(result.StartTick, result.EndTick);
          Results.push_back(result.Value);
        });
  }
  // Workers that earlier tests let go may still be ending.
  void SetUp() override { ASSERT_TRUE(ThreadsEnded()); }
  // The worker threads end within a bounded time once let go.
  bool ThreadsEnded() {
    return Loop.PumpUntil([&] { return RunningProbeThreads() == 0; });
  }

  TThreadedLoop Loop;
  TGate Gate;
  std::vector<int> Results;
};

TEST_F(ProbeWorkerTest, RequestsDuringAProbeMergeIntoOneFurtherProbe) {
  auto worker = NewWorker();
  worker->Request();
  // The first probe must have begun before the next requests are made; otherwise all four could
  // merge into a single probe. As it is, one runs and three merge, giving two.
  ASSERT_TRUE(Gate.WaitBegun(1));
  worker->Request();
  worker->Request();
  worker->Request();
  Gate.Open(2);
  ASSERT_TRUE(Loop.PumpUntil([&] { return Results.size() == 2; }));
  EXPECT_EQ(Results, (std::vector<int>{1, 2}));
  // A spare pass: a surplus third probe would get through and show up within the 300 ms. If none
  // comes, the pass serves the request further down.
  Gate.Open();
  Loop.PumpUntil([&] { return Results.size() > 2; }, 300ms);
  EXPECT_EQ(Gate.Begun(), 2);
  EXPECT_EQ(Results.size(), 2u);
  worker->Request();  // a request after the results probes again
  ASSERT_TRUE(Loop.PumpUntil([&] { return Results.size() == 3; }));
  EXPECT_EQ(Results.back(), 3);
}

TEST_F(ProbeWorkerTest, ALetGoWaitingWorkerEndsWithoutProbing) {
  auto worker = NewWorker();
  // The thread exists from construction on, before any request.
  EXPECT_EQ(RunningProbeThreads(), 1);
  worker.reset();
  EXPECT_TRUE(ThreadsEnded());
  EXPECT_EQ(Gate.Begun(), 0);
}

TEST_F(ProbeWorkerTest, AResultThatComesAfterTheWorkerWasLetGoIsDropped) {
  auto worker = NewWorker();
  worker->Request();
  ASSERT_TRUE(Gate.WaitBegun(1));
  worker.reset();  // returns at once while the probe is held
  int touches = Loop.Touches;
  Gate.Open();
  EXPECT_TRUE(ThreadsEnded());
  Loop.PumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(Results.empty());
  // The program's loop is a static that the end of the program destroys: a probe that returns
  // then must not call it.
  EXPECT_EQ(Loop.Touches, touches);
}

TEST_F(ProbeWorkerTest, AResultPostedButNotYetHandledIsDroppedToo) {
  auto worker = NewWorker();
  worker->Request();
  Gate.Open();
  // Wait until the result is queued, without handling it.
  ASSERT_TRUE(Gate.WaitBegun(1));
  Loop.WaitForMessages(5000);
  worker.reset();
  // The queued result is handled only now, after the worker was let go, and must not reach the
  // callback.
  Loop.ProcessMessages();
  EXPECT_TRUE(Results.empty());
  EXPECT_TRUE(ThreadsEnded());
}

TEST_F(ProbeWorkerTest, AProbeThatWatchesItsCancelFlagEndsSoonAfterTheLetGo) {
  // This probe honours its cancel flag. The gate stays closed, so the flag is its only way out.
  auto worker = NewWorker(true);
  worker->Request();
  ASSERT_TRUE(Gate.WaitBegun(1));
  worker.reset();
  // Setting the flag does not wake a thread waiting on a condition variable; the probe must be
  // notified to look at it again.
  Gate.Poke();
  EXPECT_TRUE(ThreadsEnded());
  EXPECT_TRUE(Results.empty());
}

TEST_F(ProbeWorkerTest, AProbeThatRaisesReportsTheFailedValue) {
  // An exception that left the thread function would end the whole program, so the worker must
  // catch it and report the failed value, here -1.
  TProbeThread<int> worker([](const TProbeCancel&) -> int { throw std::runtime_error("lookup failed"); }, -1,
                           [this](const TProbeResult<int>& result) { Results.push_back(result.Value); });
  worker.Request();
  ASSERT_TRUE(Loop.PumpUntil([&] { return !Results.empty(); }));
  EXPECT_EQ(Results, (std::vector<int>{-1}));
}

}  // namespace
