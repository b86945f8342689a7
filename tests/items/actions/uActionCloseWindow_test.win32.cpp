// The close-window and kill-process actions on the helper programs' windows and processes.
#include <gtest/gtest.h>

#include <algorithm>

#include "items/actions/uActionCloseWindow.h"
#include "items/actions/uActionKillProcess.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "services/uWindowTools.h"
#include "support/HelperPrograms.h"

namespace {

// Gives each test real helper windows to act on and ends what is left of them afterwards, so that
// no helper of one test is counted or matched in the next.
struct ActionsOnWindowsTest : testing::Test {
  // GoogleTest calls this even when an ASSERT ended the test early, so helpers started before the
  // failure are ended too.
  void TearDown() override { EXPECT_TRUE(EndWindowHelpers()); }

  static std::unique_ptr<TZeActionCloseWindow> CloseWindow(TCloseWindowMethod method, const std::string& title) {
    auto action = TZeActionObject::Create<TZeActionCloseWindow>();
    action->SetConfig({.Method = method, .WindowTitle = title});
    return action;
  }
};

// The stubborn helper is paired with the kill method because it ignores WM_CLOSE: its window can
// only go away if the action does more than ask.
TEST_F(ActionsOnWindowsTest, EachMethodEndsTheWindowItsWay) {
  const struct {
    const char* Helper;
    TCloseWindowMethod Method;
    const char* Words;
  } cases[] = {
      {"show_window", TCloseWindowMethod::cwmClose, "Zentrio action close"},
      {"show_window", TCloseWindowMethod::cwmQuit, "Zentrio action quit"},
      {"stubborn_window", TCloseWindowMethod::cwmKill, "Zentrio action kill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Words);
    const std::string title = UniqueWindowTitle(c.Words);
    TWindowHandle window = StartWindowHelper(c.Helper, title);
    ASSERT_NE(window, 0u);
    // "Zentrio " is 8 characters long, so the words in the table have to start with it for the
    // mask to begin at "action".
    auto action = CloseWindow(c.Method, "*" + title.substr(8));  // a mask: "*action close <id>"
    EXPECT_TRUE(action->Run());
    EXPECT_EQ(action->Status(), asFinished);
    // The action's success does not wait for the other process, so the window's end is polled for.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(reinterpret_cast<HWND>(window)); }));
  }
}

// A close that is refused still counts as finished, because only the posting is judged. The kill
// afterwards must end the very process that owns the window.
TEST_F(ActionsOnWindowsTest, KillEndsTheProcessOfTheFirstMatchingWindow) {
  const std::string title = UniqueWindowTitle("Zentrio kill owner");
  TWindowHandle window = StartWindowHelper("stubborn_window", title);
  ASSERT_NE(window, 0u);
  // The process id is read while the window still exists; after the kill there would be no window
  // to ask.
  uint32_t processId = WindowProcessId(window);
  auto close = CloseWindow(TCloseWindowMethod::cwmClose, title);
  EXPECT_TRUE(close->Run());  // posted, though the window refuses it
  auto kill = CloseWindow(TCloseWindowMethod::cwmKill, title);
  EXPECT_TRUE(kill->Run());
  EXPECT_TRUE(WaitUntil([&] { return !IsProcessRunning("stubborn_window.exe", processId); }));
}

TEST_F(ActionsOnWindowsTest, NoMatchingWindowEndsInError) {
  for (TCloseWindowMethod method :
       {TCloseWindowMethod::cwmClose, TCloseWindowMethod::cwmQuit, TCloseWindowMethod::cwmKill}) {
    // A plain title and one with wildcards are both tried, so an exact and a masked search each
    // have to report that nothing was found.
    for (const std::string& title : {UniqueWindowTitle("Zentrio absent"), UniqueWindowTitle("*Zentrio absent*")}) {
      auto action = CloseWindow(method, title);
      EXPECT_FALSE(action->Run()) << title;
      EXPECT_EQ(action->Status(), asError) << title;
    }
  }
}

TEST_F(ActionsOnWindowsTest, KillProcessEndsEveryProcessOfTheNameAndFailsWithoutOne) {
  auto action = TZeActionObject::Create<TZeActionKillProcess>();
  action->SetConfig({.ProcessName = "SHOW_WINDOW.EXE"});
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(action->Status(), asError);

  for (const char* words : {"Zentrio victim 1", "Zentrio victim 2", "Zentrio victim 3"})
    ASSERT_NE(StartWindowHelper("show_window", UniqueWindowTitle(words)), 0u);
  TProcessList before;
  ASSERT_TRUE(ListProcesses(before));
  EXPECT_EQ(
      std::count_if(before.begin(), before.end(), [](const TProcessEntry& e) { return e.Name == "show_window.exe"; }),
      3);
  EXPECT_TRUE(action->Run());
  EXPECT_EQ(action->Status(), asFinished);
  EXPECT_TRUE(WaitUntil([] { return !IsProcessRunning("show_window.exe", 0); }));
}

}  // namespace
