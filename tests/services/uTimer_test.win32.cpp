// The check timer and the message window on the real Windows message loop.
#include <gtest/gtest.h>

#include <memory>

#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"
#include "services/uTimer.h"
#include "services/uWin32MessageLoop.win32.h"
#include "services/uWindowMessenger.h"

namespace {

// Runs the real loop for at least the given time. Each wait is limited to what is left, and since
// a message can end it early, the clock is read again before the next one.
void PumpFor(uint32_t milliseconds) {
  IMessageLoop& loop = MessageLoop();
  uint64_t end = loop.TickCount64() + milliseconds;
  for (uint64_t now; (now = loop.TickCount64()) < end;) {
    loop.WaitForMessages(static_cast<uint32_t>(end - now));
    loop.ProcessMessages();
  }
}

TEST(Win32Timer, ElapsedCountsFromTheLastArming) {
  TTimerEx timer;
  int ticks = 0;
  timer.SetInterval(200);
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetEnabled(true);
  PumpFor(700);
  // Three ticks fit into 700 ms at 200 ms each; two are enough here because real timers may come
  // late. The upper limit on the elapsed time is wide for the same reason.
  EXPECT_GE(ticks, 2);
  EXPECT_GE(timer.Elapsed(), 700);
  EXPECT_LT(timer.Elapsed(), 2000);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  EXPECT_LT(timer.Elapsed(), 100);
}

TEST(Win32Timer, TimerFreedWhileItsTickIsDueIsNeverCalled) {
  auto victim = std::make_unique<TTimerEx>();
  int victimTicks = 0;
  victim->SetInterval(10);
  victim->SetOnTimer([&] { ++victimTicks; });
  TTimerEx killer;
  killer.SetInterval(10);
  killer.SetOnTimer([&] { victim.reset(); });
  // Armed before the victim, so that its tick is expected to be handled first. Later ticks of the
  // killer reset a pointer that is already empty.
  killer.SetEnabled(true);
  victim->SetEnabled(true);
  // Sleep dispatches no messages, so neither handler runs before PumpFor.
  Sleep(100);  // both ticks are due now
  PumpFor(200);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(victimTicks, 0);
}

TEST(Win32Messenger, PostedMessageArrivesAfterThePostReturns) {
  int handled = 0;
  TWindowMessenger messenger([&](TMessage& m) {
    if (m.Msg != WM_APP + 1) return false;
    ++handled;
    return true;
  });
  ASSERT_TRUE(messenger.PostMessage(WM_APP + 1, 0, 0));
  // Still 0: a posted message waits in the queue until the loop is run.
  EXPECT_EQ(handled, 0);
  MessageLoop().ProcessMessages();
  EXPECT_EQ(handled, 1);
}

TEST(Win32Messenger, UnhandledMessagesGetTheDefaultHandling) {
  TWindowMessenger messenger([](TMessage&) { return false; });
  ASSERT_NE(messenger.Handle(), 0u);  // WM_NCCREATE went to the default procedure
  HWND window = reinterpret_cast<HWND>(messenger.Handle());
  EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), TRUE);  // no veto of a log-off
}

// Counts the copies of a handler alive, so that a handler freed twice shows as a negative count.
struct TLiveCount {
  // There is no move constructor, so moving a handler also counts as a copy. Zero at the end means
  // that each copy was destroyed once; a positive count would be a leak.
  static inline int Live = 0;
  TLiveCount() { ++Live; }
  TLiveCount(const TLiveCount&) { ++Live; }
  ~TLiveCount() { --Live; }
};

TEST(Win32Messenger, WindowThatFailsItsCreationFreesItsHandlerOnce) {
  TWindowHandle window = Win32MessageLoop().CreateHiddenWindow([count = TLiveCount()](TMessage& m) {
    if (m.Msg != WM_CREATE) return false;
    // An answer of -1 to WM_CREATE makes Windows destroy the window and return null from the
    // creation, by which time the handler already belongs to the half-made window.
    m.Result = -1;  // refuses to be created, after WM_NCCREATE
    return true;
  });
  EXPECT_EQ(window, 0u);
  EXPECT_EQ(TLiveCount::Live, 0);
  EXPECT_THROW(TWindowMessenger([](TMessage& m) { return m.Msg == WM_CREATE ? (m.Result = -1, true) : false; }),
               Exception);
}

TEST(Win32Messenger, MessagePostedWhileAModalBoxIsOpenIsDispatched) {
  int handled = 0;
  bool boxWasOpen = false;
  TWindowMessenger messenger([&](TMessage& m) {
    if (m.Msg != WM_APP + 2) return false;
    ++handled;
    boxWasOpen = FindWindowW(nullptr, L"Zentrio modal test") != nullptr;
    return true;
  });
  TTimerEx timer;
  int ticks = 0;
  timer.SetInterval(100);
  timer.SetOnTimer([&] {
    // Nothing else runs a loop here, so ticks arrive through the box's own loop. The first posts
    // the message; later ones press OK, trying again until the box is found, and so let
    // MessageBoxW return.
    if (++ticks == 1) {
      messenger.PostMessage(WM_APP + 2, 0, 0);
    } else if (HWND box = FindWindowW(nullptr, L"Zentrio modal test")) {
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  });
  timer.SetEnabled(true);
  MessageBoxW(nullptr, L"Closed by a timer", L"Zentrio modal test", MB_OK);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(boxWasOpen);
}

}  // namespace
