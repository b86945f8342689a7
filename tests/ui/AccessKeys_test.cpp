// Access keys that the menus give captions without one.
#include "ui/AccessKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, TheKeyOfACaption) {
  struct {
    const char* caption;
    char key;
  } cases[] = {{"&File", 'f'}, {"Save &As", 'a'}, {"A&&B", 0}, {"A&&&B", 'b'}, {"Plain", 0}, {"End&", 0}, {"&-", 0}};
  for (const auto& c : cases) EXPECT_EQ(AccessKeyOf(c.caption), c.key) << c.caption;
}

TEST(AccessKeys, ACaptionWithoutOneTakesItsFirstFreeLetter) {
  struct {
    const char* caption;
    const char* used;
    const char* result;
  } cases[] = {
      {"Save", "", "&Save"},
      {"Save As", "s", "S&ave As"},
      {"&Load", "l", "&Load"},    // its own key stays, even when a sibling has it too
      {"Stop", "stop", "&Stop"},  // every letter taken: the first one
      {"A&&B", "a", "A&&&B"},     // a doubled ampersand is text, not a key
      {"1) Work", "", "&1) Work"},
      {"--", "", "--"},
      {"\xC3\x9c"
       "ber",
       "", "\xC3\x9c&ber"},  // letters outside ASCII are skipped
  };
  for (const auto& c : cases) EXPECT_EQ(WithAccessKey(c.caption, c.used), c.result) << c.caption;
}

}  // namespace
