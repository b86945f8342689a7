/*
 * Checks the text made from a key code combined with modifier flags: Shift is named before Ctrl,
 * and both a zero shortcut and a nameless key give an empty text, even with Ctrl set.
 */
#include "ui/ShortCuts.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortCuts, TextsNameTheModifiersInTheMenuOrder) {
  struct {
    TShortCut shortCut;
    const char* text;
  } cases[] = {
      {ShortCut('N', scCtrl), "Ctrl+N"},     {ShortCut('N', scShift | scCtrl), "Shift+Ctrl+N"},
      {ShortCut(vk::F1 + 4), "F5"},          {ShortCut(vk::F1, scShift), "Shift+F1"},
      {ShortCut(vk::Insert), "Ins"},         {ShortCut(vk::Delete, scCtrl), "Ctrl+Del"},
      {ShortCut(vk::Up, scCtrl), "Ctrl+Up"}, {ShortCut(vk::Return), "Enter"},
      {ShortCut('1', scCtrl), "Ctrl+1"},     {0, ""},
      {ShortCut(0x07, scCtrl), ""},  // a key without a name
  };
  for (const auto& c : cases) EXPECT_EQ(ShortCutToText(c.shortCut), c.text) << c.shortCut;
}

}  // namespace
