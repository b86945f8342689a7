// The guarantees of the simulated loop that the planner's tests rely on.
#include "support/SimulatedLoop.h"

#include <gtest/gtest.h>

#include <string>

#include "services/uTimer.h"
#include "services/uWindowMessenger.h"

namespace {

TEST(SimulatedLoop, PostedMessagesRunBeforeDueTimerTicks) {
  TSimulatedLoop loop;
  std::string order;
  TTimerEx timer;
  timer.SetInterval(100);
  timer.SetOnTimer([&] { order += 'T'; });
  timer.SetEnabled(true);
  // The handler may use the messenger that it is passed to, since it runs only from the loop,
  // after the construction.
  TWindowMessenger messenger([&](TMessage& m) {
    order += 'M';
    if (m.WParam) messenger.PostMessage(1, 0, 0);  // a message posted by a handler still comes first
    return true;
  });
  // Makes the tick due but doesn't run it: a T at this point would come before both Ms.
  loop.Advance(100);
  messenger.PostMessage(1, 1, 0);
  loop.RunUntilIdle();
  EXPECT_EQ(order, "MMT");
}

TEST(SimulatedLoop, TimerHasAtMostOnePendingTick) {
  TSimulatedLoop loop;
  int ticks = 0;
  TTimerEx timer;
  timer.SetInterval(100);
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetEnabled(true);
  // Ten intervals pass before the loop runs, yet one tick is handled: the missed ones are not made
  // up.
  loop.Advance(1000);
  loop.RunUntilIdle();
  EXPECT_EQ(ticks, 1);
  loop.RunFor(100);
  EXPECT_EQ(ticks, 2);
}

TEST(SimulatedLoop, NestedPumpHandlesMessagesAndTimeOfAFakeModalDialog) {
  TSimulatedLoop loop;
  std::string order;
  TTimerEx timer;
  timer.SetInterval(1000);
  timer.SetOnTimer([&] { order += 'T'; });
  TWindowMessenger messenger([&](TMessage& m) {
    order += static_cast<char>('0' + m.Msg);
    if (m.Msg == 1) {  // a "dialog" that stays open for 2.5 s
      messenger.PostMessage(2, 0, 0);
      timer.SetEnabled(true);
      // The nested run handles message 2 first, then the ticks at 1000 and 2000 ms, and returns at
      // 2500, before a third. C therefore comes last.
      loop.RunFor(2500);
      order += 'C';
    }
    return true;
  });
  messenger.PostMessage(1, 0, 0);
  uint64_t start = loop.TickCount64();
  loop.RunFor(100);
  EXPECT_EQ(order, "12TTC");
  // The dialog has already used more than the 100 ms of the outer run, which adds nothing: 2500,
  // not 2600.
  EXPECT_EQ(loop.TickCount64() - start, 2500u);
}

TEST(SimulatedLoop, WaitForMessagesStopsAtTheNextTickOrTheTimeOut) {
  TSimulatedLoop loop;
  uint64_t start = loop.TickCount64();
  loop.WaitForMessages(300);
  EXPECT_EQ(loop.TickCount64() - start, 300u);
  TTimerEx timer;
  timer.SetInterval(100);
  timer.SetOnTimer([] {});
  timer.SetEnabled(true);
  // The timer starts at 300, so its tick at 400 ends the wait after 100 of the 300 ms.
  loop.WaitForMessages(300);
  EXPECT_EQ(loop.TickCount64() - start, 400u);
}

TEST(SimulatedLoop, EscapedExceptionsAreRecorded) {
  TSimulatedLoop loop;
  TWindowMessenger messenger([](TMessage&) -> bool { throw std::runtime_error("boom"); });
  messenger.PostMessage(1, 0, 0);
  loop.RunUntilIdle();
  EXPECT_EQ(loop.EscapedExceptions, (std::vector<std::string>{"boom"}));
}

}  // namespace
