#include "lib/Masks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TMaskCase {
  const char* Text;
  const char* Mask;
  bool Matches;
};

void ExpectCases(std::initializer_list<TMaskCase> cases) {
  for (const TMaskCase& c : cases)
    EXPECT_EQ(MatchesMask(c.Text, c.Mask), c.Matches) << '"' << c.Text << "\" against \"" << c.Mask << '"';
}

TEST(Masks, StarsAndQuestionMarks) {
  ExpectCases({
      {"", "", true},
      {"a", "", false},
      {"", "*", true},
      {"", "?", false},
      {"Untitled - Notepad", "*Notepad", true},
      {"Untitled - Notepad", "Untitled*", true},
      {"Untitled - Notepad", "*titled*", true},
      {"Untitled - Notepad", "*Note", false},  // the whole text must match
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abbc", "a?c", false},
      {"abc", "???", true},
      {"abc", "????", false},
      {"abc", "a**c", true},
      {"abc", "*?", true},
      {"aXbXc", "*X*X*", true},
      {"aXbc", "*X*X*", false},
      {"mississippi", "*sip*", true},
      {"mississippi", "m*iss*ppi", true},
      {"mississippi", "m*iss*ppx", false},
  });
}

TEST(Masks, LetterCaseIsIgnored) {
  ExpectCases({
      {"UNTITLED - NOTEPAD", "*notepad", true},
      {"untitled", "UNTITLED", true},
      {"\xC3\x84rger", "\xC3\xA4rger", true},  // "Ärger" against "ärger"
      {"\xC3\x97", "\xC3\xB7", false},         // the multiplication and division signs stay apart
      {"Q", "[a-z]", true},
      {"q", "[A-Z]", true},
      {"q", "[!A-Z]", false},
  });
}

TEST(Masks, SetsRangesAndNegation) {
  ExpectCases({
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"Report 7", "Report [0-9]", true},
      {"Report x", "Report [0-9]", false},
      {"Report x", "Report [!0-9]", true},
      {"Report 7", "Report [!0-9]", false},
      {"c", "[a-cx-z]", true},
      {"y", "[a-cx-z]", true},
      {"m", "[a-cx-z]", false},
      {"b", "[c-a]", true},  // a range given backwards holds the same characters
      {"-", "[a-]", true},   // "-" at an end is a character of its own
      {"-", "[-a]", true},
      {"b", "[a-]", false},
      {"!", "[x!]", true},  // "!" only negates in front
      {"a", "[]", false},
      {"a", "[!]", true},
      {"", "[!]", false},
      {"ab]", "[ab]]", false},  // the set ends at the first "]"
      {"b]", "[ab]]", true},
      {"*", "[*]", true},  // inside a set "*" and "?" are plain characters
      {"x", "[*]", false},
      {"[ab", "[ab", true},  // a "[" without "]" is a plain character
      {"a", "[ab", false},
      {"[x] end", "[[]x] *", true},
      {"File [1].txt", "File [[]1].txt", true},
  });
}

TEST(Masks, NoEscapeCharacter) {
  ExpectCases({
      {"a\\b", "a\\b", true},
      {"a\\xb", "a\\?b", true},
      {"a?b", "a\\?b", false},
  });
}

TEST(Masks, QuestionMarkTakesOneCharacterNotOneByte) {
  ExpectCases({
      {"\xC3\xA9t\xC3\xA9", "?t?", true},  // "été"
      {"\xC3\xA9t\xC3\xA9", "??t??", false},
      {"\xF0\x9F\x98\x80!", "?!", true},          // an emoji outside the BMP
      {"\xE2\x82\xAC", "[\xE2\x82\xAC$]", true},  // a set of the euro and the dollar sign
      {"\xE2\x82\xAC", "[!\xE2\x82\xAC]", false},
      {"a\xFF"
       "b",
       "a?b", true},  // a malformed byte is one character
  });
}

TEST(Masks, ManyStarsOnALongTextStayQuick) {
  // Backtracking that tried every split would not end in a lifetime here.
  std::string text(2000, 'a');
  std::string mask;
  for (int i = 0; i < 30; ++i) mask += "*a";
  EXPECT_FALSE(MatchesMask(text, mask + "b"));
  EXPECT_TRUE(MatchesMask(text, mask + "*"));
}

}  // namespace
