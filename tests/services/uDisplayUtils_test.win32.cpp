// The display commands on Windows: the target window, the temporary window, the screen-saver
// list. The commands go to windows of the test that answer them in the system's place, or are
// commands that the system ignores, so the display is never switched.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lib/Files.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "services/uDisplayUtils.win32.h"
#include "services/uProcessUtils.h"
#include "support/HelperPrograms.h"

namespace {

// A system command number that no version of Windows acts on.
constexpr WPARAM kIgnoredCommand = 0xF1F0;

struct TSysCommand {
  HWND Window;
  WPARAM Command;
  LPARAM Parameter;
  bool operator==(const TSysCommand&) const = default;
};

// A hidden window that records the system commands it gets and answers them with Answer, so
// that none reaches the default procedure.
class TCommandRecorder {
public:
  TCommandRecorder() {
    static const ATOM atom = [] {
      WNDCLASSEXW windowClass{sizeof windowClass};
      windowClass.lpfnWndProc = Proc;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = L"ZentrioTestCommandRecorder";
      return RegisterClassExW(&windowClass);
    }();
    Handle = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(atom)), L"", 0, 0, 0, 0, 0, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TCommandRecorder() { DestroyWindow(Handle); }

  HWND Handle = nullptr;
  LRESULT Answer = 0;
  std::vector<TSysCommand> Received;

private:
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TCommandRecorder*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (msg == WM_SYSCOMMAND && self) {
      self->Received.push_back({window, wParam & 0xFFF0, lParam});
      return self->Answer;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
  }
};

// The windows that received a WM_SYSCOMMAND of this thread while it was installed.
class TSysCommandHook {
public:
  TSysCommandHook() {
    FCurrent = this;
    FHook = SetWindowsHookExW(WH_CALLWNDPROC, Proc, nullptr, GetCurrentThreadId());
  }
  ~TSysCommandHook() {
    UnhookWindowsHookEx(FHook);
    FCurrent = nullptr;
  }
  std::vector<TSysCommand> Seen;

private:
  static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && FCurrent && message->message == WM_SYSCOMMAND)
      FCurrent->Seen.push_back({message->hwnd, message->wParam, message->lParam});
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline TSysCommandHook* FCurrent = nullptr;
  HHOOK FHook = nullptr;
};

TEST(DisplayCommands, GoToTheTargetWindowWithTheirParameters) {
  TCommandRecorder main;
  EXPECT_TRUE(SetMonitorPower(false, main.Handle));
  EXPECT_TRUE(SetMonitorPower(true, main.Handle));
  EXPECT_TRUE(StartScreenSaver(main.Handle));
  TWin32DisplayPower display([&] { return main.Handle; });
  EXPECT_TRUE(display.SetMonitorPower(false));
  EXPECT_TRUE(display.StartScreenSaver());
  EXPECT_EQ(main.Received, (std::vector<TSysCommand>{{main.Handle, SC_MONITORPOWER, 2},
                                                     {main.Handle, SC_MONITORPOWER, -1},
                                                     {main.Handle, SC_SCREENSAVE, 0},
                                                     {main.Handle, SC_MONITORPOWER, 2},
                                                     {main.Handle, SC_SCREENSAVE, 0}}));
  // Handled means the window answered 0.
  main.Answer = 1;
  EXPECT_FALSE(SetMonitorPower(false, main.Handle));
  EXPECT_FALSE(display.StartScreenSaver());
}

TEST(DisplayCommands, WithoutATargetATemporaryWindowTakesTheCommandAndGoesAgain) {
  TSysCommandHook hook;
  EXPECT_TRUE(SendDisplayCommand(nullptr, kIgnoredCommand, 7));
  ASSERT_EQ(hook.Seen.size(), 1u);
  HWND temporary = hook.Seen[0].Window;
  EXPECT_NE(temporary, nullptr);
  EXPECT_EQ(hook.Seen[0].Command, kIgnoredCommand);
  EXPECT_EQ(hook.Seen[0].Parameter, 7);
  EXPECT_FALSE(IsWindow(temporary));
  // With a target no temporary window is made.
  TCommandRecorder main;
  EXPECT_TRUE(SendDisplayCommand(main.Handle, kIgnoredCommand, 0));
  ASSERT_EQ(hook.Seen.size(), 2u);
  EXPECT_EQ(hook.Seen[1].Window, main.Handle);
}

TEST(DisplayCommands, TemporaryWindowIsHiddenTopLevelAndDestroyedOnce) {
  HWND window = CreateTemporaryWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetParent(window), nullptr);
  DestroyTemporaryWindow(window);
  EXPECT_EQ(window, nullptr);
  DestroyTemporaryWindow(window);  // none: nothing happens
  EXPECT_EQ(window, nullptr);
}

TEST(ScreenSavers, TheListAppendsTheSystemFoldersScreenSavers) {
  std::string folder = GetSystemFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(DirectoryExists(folder));
  EXPECT_NE(folder.back(), '\\');
  std::vector<std::string> list{"kept"};
  ListScreenSavers(list);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "kept");
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_TRUE(SameText(list[i].substr(0, folder.size() + 1), folder + "\\")) << list[i];
    EXPECT_TRUE(SameText(list[i].substr(list[i].size() - 4), ".scr")) << list[i];
    EXPECT_TRUE(FileExists(list[i])) << list[i];
  }
}

TEST(ScreenSavers, AProgramThatCannotStartRaisesAndOneThatStartsSucceeds) {
  EXPECT_THROW(RunScreenSaverFile("C:\\no such folder\\none.scr"), EProcess);
  EXPECT_TRUE(RunScreenSaverFile(HelperProgramPath("echo_args")));
}

}  // namespace
