/*
 * Tests the conversions between UTF-8, UTF-16 and code points, and the functions that measure or
 * cut a text by characters or by UTF-16 units. Malformed input is replaced by U+FFFD and raises
 * nothing.
 */
#include "lib/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, RoundTripThroughUtf16IncludingSurrogatePairs) {
  std::string text = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC \xF0\x9F\x98\x80";
  std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide.size(), 11u);  // nine characters and the emoji's two units
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  // The literal is split because "b" is a hexadecimal digit and would otherwise join the \xFF
  // escape.
  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFD"
            "b");
  EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");            // cut sequence
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");        // overlong
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // lone surrogate
}

TEST(Utf8, CodePointsOneForEachCharacter) {
  EXPECT_EQ(Utf8ToCodePoints("a\xC3\xA9\xF0\x9F\x98\x80"), U"a\u00E9\U0001F600");
  // Two separate errors give two replacements, while the overlong pair above gives one.
  EXPECT_EQ(Utf8ToCodePoints("\xFF\xC3"), U"\uFFFD\uFFFD");
}

TEST(Utf8, LengthAndLeftCountCharacters) {
  std::string text = "\xC3\xA4\xC3\xB6u";
  // Five bytes, but three characters: two of two bytes each and the "u".
  EXPECT_EQ(Utf8Length(text), 3u);
  EXPECT_EQ(Utf8Left(text, 2), "\xC3\xA4\xC3\xB6");
  EXPECT_EQ(Utf8Left(text, 10), text);
}

TEST(Utf8, LeftUtf16NeverSplitsASurrogatePair) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  // The limit counts UTF-16 units, although text and result are UTF-8; a limit beyond the end
  // returns the whole text.
  struct {
    std::string text;
    size_t units;
    std::string expected;
  } cases[] = {
      {"abc", 2, "ab"},
      {"abc", 3, "abc"},
      {"abc", 10, "abc"},
      {"a" + emoji, 2, "a"},  // the pair would need units 2 and 3
      {"a" + emoji, 3, "a" + emoji},
      {"\xC3\xA4\xC3\xA4", 1, "\xC3\xA4"},  // one unit per character, whatever the bytes
      {emoji, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8LeftUtf16(c.text, c.units), c.expected) << c.text << " " << c.units;
}

}  // namespace
