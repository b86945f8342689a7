/*
 * Checks the parts of title matching that need no real windows: telling a mask from a plain title,
 * and picking a window from a list.
 */
#include "services/uWindowTools.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowTools, OnlyStarsAndQuestionMarksMakeAMask) {
  struct {
    const char* Title;
    bool Mask;
  } cases[] = {
      {"Untitled - Notepad", false}, {"*Notepad", true}, {"Report ?", true},
      {"Build [release]", false},    {"", false},        {"[*]", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWindowTitleMask(c.Title), c.Mask) << c.Title;
}

TEST(WindowTools, TheFirstMatchInListOrderWins) {
  const TWindowList list = {{"Inbox - Mail", 11}, {"Report.TXT - Editor", 22}, {"notes.txt - Editor", 33}};
  // Matching ignores case, so both editor windows fit; the earlier one is returned.
  EXPECT_EQ(FirstMatchingWindow(list, "*.txt - editor"), 22u);
  EXPECT_EQ(FirstMatchingWindow(list, "notes*"), 33u);
  // 0 stands for no match.
  EXPECT_EQ(FirstMatchingWindow(list, "*Calendar*"), 0u);
  EXPECT_EQ(FirstMatchingWindow({}, "*"), 0u);
}

}  // namespace
