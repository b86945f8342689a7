// The window tools on real windows of the helper programs show_window and stubborn_window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <tuple>

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "services/uWindowTools.h"
#include "support/HelperPrograms.h"

namespace {

bool Listed(const TWindowList& list, TWindowHandle window) {
  return std::any_of(list.begin(), list.end(), [&](const TWindowEntry& entry) { return entry.Handle == window; });
}

// The number that UniqueWindowTitle puts at the end of a title.
std::string OwnId() { return IntToStr(static_cast<long long>(GetCurrentProcessId())); }

// A process may end some time after the call that stops it, so this polls. The name is checked
// along with the id.
bool ProcessEnds(const char* name, uint32_t processId) {
  return WaitUntil([&] { return !IsProcessRunning(name, processId); });
}

struct WindowToolsTest : testing::Test {
  // Also runs after a failed ASSERT, so helper windows do not stay open and disturb later tests.
  void TearDown() override { EXPECT_TRUE(EndWindowHelpers()); }
};

TEST_F(WindowToolsTest, BlankTitlesFindNothingAndActOnNothing) {
  // With this window open, a search for one space has something to find, so the zeros below show
  // that blank titles are refused and not merely unmatched.
  ASSERT_NE(StartWindowHelper("show_window", " "), 0u);  // a window whose title is one space
  for (const std::string title : {"", " ", "   "}) {
    EXPECT_EQ(FindWindowByTitle(title), 0u) << '"' << title << '"';
    EXPECT_FALSE(WindowExistsByTitle(title));
    EXPECT_FALSE(CloseWindowByTitle(title));
    EXPECT_FALSE(QuitWindowByTitle(title));
    EXPECT_FALSE(KillWindowByTitle(title));
  }
  EXPECT_EQ(FindWindowByTitle(UniqueWindowTitle("Zentrio no such window")), 0u);
  EXPECT_FALSE(CloseWindowByTitle(UniqueWindowTitle("Zentrio no such window")));
  // The star takes the search through mask matching, which must also come back empty.
  EXPECT_FALSE(KillWindowByTitle("*" + UniqueWindowTitle("Zentrio no such window")));
}

TEST_F(WindowToolsTest, CloseByExactTitleAndByMaskIgnoringCase) {
  const std::string exact = UniqueWindowTitle("Zentrio close exact");
  const std::string masked = UniqueWindowTitle("Zentrio Close MASKED");
  TWindowHandle first = StartWindowHelper("show_window", exact);
  TWindowHandle second = StartWindowHelper("show_window", masked);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(FindWindowByTitle(exact), first);
  // The window's title says MASKED in capitals. The star at the end covers the process id that
  // follows.
  EXPECT_EQ(FindWindowByTitle("*close masked*"), second);

  EXPECT_TRUE(CloseWindowByTitle(exact));
  // Closing only posts a request, so the window may stay for a moment after the call returns.
  EXPECT_TRUE(WaitUntil([&] { return !WindowExistsByTitle(exact); }));
  EXPECT_TRUE(CloseWindowByTitle("zentrio close masked*"));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(reinterpret_cast<HWND>(second)); }));
  EXPECT_FALSE(CloseWindowByTitle(masked));  // nothing left to close
}

TEST_F(WindowToolsTest, QuitEndsTheWindowsProgram) {
  const std::string title = UniqueWindowTitle("Zentrio quit");
  TWindowHandle window = StartWindowHelper("show_window", title);
  ASSERT_NE(window, 0u);
  // Read while the window still exists; afterwards its handle no longer leads to the process.
  uint32_t processId = WindowProcessId(window);
  EXPECT_TRUE(QuitWindowByTitle(title));
  EXPECT_TRUE(ProcessEnds("show_window.exe", processId));
}

TEST_F(WindowToolsTest, AWindowThatIgnoresCloseIsEndedByKill) {
  const std::string title = UniqueWindowTitle("Zentrio stubborn");
  TWindowHandle window = StartWindowHelper("stubborn_window", title);
  ASSERT_NE(window, 0u);
  uint32_t processId = WindowProcessId(window);
  EXPECT_TRUE(CloseWindowByTitle(title));  // posted, and refused
  // Gives the helper time to handle the close request. Without the pause the window could still be
  // there merely because the message had not been handled yet.
  Sleep(500);
  EXPECT_EQ(GetWindowTitle(window, 5000), title);
  EXPECT_EQ(FindWindowByTitle(title), window);

  // Ending the mask with this run's id keeps it from matching a stubborn window of another test
  // run.
  EXPECT_TRUE(KillWindowByTitle("*stubborn " + OwnId()));
  EXPECT_TRUE(ProcessEnds("stubborn_window.exe", processId));
  EXPECT_FALSE(KillWindowByTitle(title));
}

TEST_F(WindowToolsTest, OnlyTheExactTitleFindsAHiddenWindow) {
  const std::string title = UniqueWindowTitle("Zentrio hidden");
  TWindowHandle window = StartWindowHelper("show_window", title, {"--hidden"});
  ASSERT_NE(window, 0u);
  EXPECT_EQ(FindWindowByTitle(title), window);
  // This mask would fit the title, but masks are matched against visible windows only.
  EXPECT_EQ(FindWindowByTitle(title + "*"), 0u);
  TWindowList list;
  ListVisibleWindows(list);
  EXPECT_FALSE(Listed(list, window));
}

TEST_F(WindowToolsTest, BracketsWithoutWildcardsAreAnExactTitle) {
  const std::string plain = UniqueWindowTitle("Zentrio a");
  const std::string bracketed = UniqueWindowTitle("Zentrio [ab]");
  TWindowHandle plainWindow = StartWindowHelper("show_window", plain);
  TWindowHandle bracketedWindow = StartWindowHelper("show_window", bracketed);
  ASSERT_NE(plainWindow, 0u);
  ASSERT_NE(bracketedWindow, 0u);
  EXPECT_EQ(FindWindowByTitle(bracketed), bracketedWindow);
  // As a mask the set matches "a".
  EXPECT_EQ(FindWindowByTitle("Zentrio [ab] " + OwnId() + "*"), plainWindow);
}

TEST_F(WindowToolsTest, ListingKeepsTheFirst255CharactersOfATitle) {
  std::string title = UniqueWindowTitle("Zentrio long");
  // Pads the title to exactly 300 characters, whatever the length of the id.
  title += std::string(300 - title.size(), 'x');
  title[255] = 'Y';  // the first character that is cut off
  TWindowHandle window = StartWindowHelper("show_window", title);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(GetWindowTitle(window, kWindowTitleTimeoutMs), title.substr(0, 255));
  TWindowList list;
  ListVisibleWindows(list);
  auto entry = std::find_if(list.begin(), list.end(), [&](const TWindowEntry& e) { return e.Handle == window; });
  ASSERT_NE(entry, list.end());
  EXPECT_EQ(entry->Title, title.substr(0, 255));
  // The mask is matched against the shortened title. 255 characters and a star still fit it, while
  // 256 include the Y that the listing no longer has.
  EXPECT_EQ(FindWindowByTitle(title.substr(0, 255) + "*"), window);
  EXPECT_EQ(FindWindowByTitle(title.substr(0, 256) + "*"), 0u);
}

TEST_F(WindowToolsTest, ListingTwiceGivesTheSameWindows) {
  ASSERT_NE(StartWindowHelper("show_window", UniqueWindowTitle("Zentrio listed")), 0u);
  // The made-up entry shows that listing replaces the contents of the list and does not add to
  // them.
  TWindowList list = {{"stale entry", 1}};
  ListVisibleWindows(list);
  TWindowList again;
  ListVisibleWindows(again);
  // Compares the entries in order, so handles, titles and sequence must all repeat.
  EXPECT_EQ(list, again);
  EXPECT_FALSE(Listed(list, 1));
}

TEST_F(WindowToolsTest, AWindowThatDoesNotAnswerCannotHangTheCaller) {
  const std::string title = UniqueWindowTitle("Zentrio hung");
  TWindowHandle window = StartWindowHelper("show_window", title, {"--hang"});
  ASSERT_NE(window, 0u);
  // Makes sure that the window's absence from the list below is not due to its being hidden.
  ASSERT_TRUE(IsWindowVisible(reinterpret_cast<HWND>(window)));
  // On a thread of its own, so that a call that hangs fails the test instead of stopping it.
  auto calls = std::async(std::launch::async, [&] {
    TWindowList list;
    ListVisibleWindows(list);
    return std::make_tuple(GetWindowTitle(window, 200), Listed(list, window), FindWindowByTitle("*hung*"),
                           CloseWindowByTitle(title));
  });
  // The limit is far above the 200 ms given for the title, so a slow machine does not fail the
  // test.
  ASSERT_EQ(calls.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  auto [text, listed, found, closed] = calls.get();
  // A title that does not arrive in time reads as empty. The window is then left out of the
  // listing, and so a mask cannot find it either, but its exact title still reaches it for
  // closing.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(listed);
  EXPECT_EQ(found, 0u);
  EXPECT_TRUE(closed);  // posting does not wait for the window
}

}  // namespace
