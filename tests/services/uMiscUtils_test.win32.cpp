// The Windows helpers on the real system (under Wine).
#include <gtest/gtest.h>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uMiscUtils.h"
#include "services/uTimer.h"
#include "services/uWindowMessenger.h"
#include "support/ShellReadBack.win32.h"

namespace {

TEST(Win32MiscUtils, ClipboardRoundTrip) {
  for (const char* text : {"Event\tCountdown\r\nAction\tShutdown",
                           "Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC \xF0\x9F\x98\x80",
                           ""}) {
    CopyTextToClipboard(text);
    EXPECT_EQ(ClipboardText(), text);
  }
}

TEST(Win32MiscUtils, ClipboardHeldByAnotherWindowRaises) {
  // A message-only window is enough to own the open clipboard, and it never appears on the screen.
  HWND holder = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(holder));
  EXPECT_THROW(CopyTextToClipboard("lost"), Exception);
  CloseClipboard();
  DestroyWindow(holder);
  CopyTextToClipboard("after");  // the failed call left the clipboard closed
  EXPECT_EQ(ClipboardText(), "after");
}

TEST(Win32MiscUtils, BusyCursorNests) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(arrow);
  BeginBusyCursor();
  BeginBusyCursor();
  EXPECT_EQ(BusyCount(), 2);
  EXPECT_EQ(GetCursor(), wait);
  EndBusyCursor();
  EXPECT_EQ(BusyCount(), 1);
  EXPECT_EQ(GetCursor(), wait);  // still busy
  EndBusyCursor();
  EXPECT_EQ(BusyCount(), 0);
  EXPECT_EQ(GetCursor(), arrow);
  // With the wait cursor set by hand, an unmatched end that restored the arrow again would be
  // noticed.
  SetCursor(wait);
  EndBusyCursor();  // unmatched: changes nothing
  EXPECT_EQ(BusyCount(), 0);
  EXPECT_EQ(GetCursor(), wait);
  SetCursor(arrow);
}

TEST(Win32MiscUtils, SystemFacts) {
  EXPECT_NE(GetCurrentUserName(), "");
  EXPECT_TRUE(IsWindowsVistaOrLater());
  // The seconds are taken before and after the call, so the test holds even when a second passes
  // in between.
  int64_t before = static_cast<int64_t>(GetTickCount64() / 1000);
  int64_t seconds = GetSecondsSinceBoot();
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, static_cast<int64_t>(GetTickCount64() / 1000));
}

TEST(Win32MiscUtils, WaitWithMessagesKeepsTheLoopRunning) {
  int handled = 0;
  // The handler counts and accepts only its own message and reports others as unhandled.
  TWindowMessenger messenger([&](TMessage& m) { return m.Msg == WM_APP + 3 && ++handled; });
  TTimerEx timer;
  int ticks = 0;
  timer.SetInterval(50);
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetEnabled(true);
  messenger.PostMessage(WM_APP + 3, 0, 0);
  ULONGLONG start = GetTickCount64();
  WaitWithMessages(400);
  // Only lower bounds are checked, because real timers and sleeps may run late: eight ticks would
  // fit into 400 ms, two suffice.
  EXPECT_GE(GetTickCount64() - start, 400u);
  EXPECT_EQ(handled, 1);
  EXPECT_GE(ticks, 2);
}

TEST(Win32MiscUtils, WaitWithAPendingQuitRequestEndsOnTimeAndKeepsTheRequest) {
  // The request stays queued for the outermost loop, and the wait sleeps instead of returning
  // at once on every pass.
  PostQuitMessage(3);
  ULONGLONG start = GetTickCount64();
  WaitWithMessages(300);
  EXPECT_GE(GetTickCount64() - start, 300u);
  MSG quit;
  // The filter picks out the quit request alone, and removing it keeps it from ending a message
  // loop in a later test.
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 3u);
}

}  // namespace
