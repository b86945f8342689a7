// Waiting for a started program: messages that other threads send to this thread's windows are
// answered meanwhile, while posted messages and timers wait until the program has ended.
#include "services/uProcessUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "lib/WinApi.win32.h"
#include "support/HelperPrograms.h"

namespace {

constexpr UINT kSent = WM_APP + 1, kPosted = WM_APP + 2;

std::atomic<int> sentHandled, postedHandled, timerHandled;

LRESULT CALLBACK CountingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kSent) return ++sentHandled, 42;
  if (msg == kPosted) return ++postedHandled, 0;
  if (msg == WM_TIMER) return ++timerHandled, 0;
  return DefWindowProcW(window, msg, wParam, lParam);
}

TEST(ProcessWait, SentMessagesAreAnsweredWhilePostedOnesAndTimersWait) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = CountingProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ZentrioProcessWaitTest";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  sentHandled = postedHandled = timerHandled = 0;
  PostMessageW(window, kPosted, 0, 0);
  SetTimer(window, 1, 10, nullptr);

  // Another thread sends while the program runs, as a second instance would, and notes whether
  // the answer came before the program ended.
  std::atomic<bool> programEnded = false, answeredInTime = false;
  std::thread sender([&] {
    Sleep(200);
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, kSent, 0, 0, SMTO_NORMAL, 10000, &answer) && answer == 42)
      answeredInTime = !programEnded;
  });
  int32_t exitCode = RunExecutable(HelperProgramPath("echo_args"), "", {"--sleep=1500", "--exit=7"}, true);
  programEnded = true;
  sender.join();

  EXPECT_EQ(exitCode, 7);
  EXPECT_TRUE(answeredInTime);
  EXPECT_EQ(sentHandled, 1);
  EXPECT_EQ(postedHandled, 0);
  EXPECT_EQ(timerHandled, 0);
  // The posted message is still in the queue, in its place.
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, window, kPosted, kPosted, PM_REMOVE));
  KillTimer(window, 1);
  DestroyWindow(window);
  UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);
}
}  // namespace
