/*
 * Checks the text form of TQueryStr, a row of KEY=value; pairs with percent escapes, in both
 * directions. Parse decodes and stores the pairs one by one, Serialize writes them in the order
 * their keys first came in, and lookups ignore case. The typed getters read the stored text and
 * fall back to a default when it does not fit.
 */
#include "core/uQueryStr.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(QueryStr, SerializesInInsertionOrderWithUpperCaseKeysAndEscapes) {
  TQueryStr q;
  q.SetStr("Time", "0:10:00");
  q.SetStr("text", "50%; done");
  EXPECT_EQ(q.Serialize(), "TIME=0:10:00;TEXT=50%25%3B done;");
  EXPECT_EQ(TQueryStr().Serialize(), "");
}

TEST(QueryStr, EscapesExactlyControlBytesPercentSemicolonAndEquals) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  TQueryStr q;
  q.SetStr("K", all);
  std::string expected = "K=";
  // Byte 0 is the one control byte written as it is, so it is added outside the loop. Bytes from
  // 127 up are not escaped either.
  expected += '\0';
  for (int b = 1; b < 256; ++b) {
    if (b < 0x20 || b == '%' || b == ';' || b == '=') expected += Format("%%%.2X", {b});
    else expected += static_cast<char>(b);
  }
  expected += ';';
  EXPECT_EQ(q.Serialize(), expected);
}

TEST(QueryStr, ParsesTheTextForm) {
  struct Case {
    const char* text;
    Pairs pairs;
  };
  // Blanks are trimmed from keys but kept in values, and the first equals sign splits a pair. A
  // repeated key takes the new value in its old place, so B stays ahead of A. Trailing text
  // without an equals sign, or a lone one at the end, is ignored.
  const std::vector<Case> cases = {
      {"", {}},
      {"A=1", {{"A", "1"}}},
      {"A=", {{"A", ""}}},
      {" a = x ;", {{"A", " x "}}},
      {"A=1;A=2;", {{"A", "2"}}},
      {"X", {}},
      {"A=1;junk", {{"A", "1"}}},
      {"A=1;B", {{"A", "1"}}},
      {"A=b=c;", {{"A", "b=c"}}},
      {"A=1;=", {{"A", "1"}}},
      {"B=2;A=1;b=3;", {{"B", "3"}, {"A", "1"}}},
      {"K=%00;", {{"K", std::string(1, '\0')}}},
      {"K=%0D%0A;", {{"K", "\r\n"}}},
  };
  for (const Case& c : cases) {
    TQueryStr q;
    q.Parse(c.text);
    ASSERT_EQ(q.Count(), static_cast<int>(c.pairs.size())) << c.text;
    std::string expected;
    for (const auto& [key, value] : c.pairs) {
      EXPECT_EQ(q.GetStr(key), value) << c.text << " key " << key;
      TQueryStr one;
      one.SetStr(key, value);
      expected += one.Serialize();
    }
    EXPECT_EQ(q.Serialize(), expected) << c.text;
  }
}

TEST(QueryStr, KeyWithSemicolonIsEscapedOnTheWayOut) {
  TQueryStr q;
  // A key runs up to the equals sign, so the semicolon here belongs to it.
  q.Parse("A;B=1;");
  EXPECT_EQ(q.GetStr("a;b"), "1");
  EXPECT_EQ(q.Serialize(), "A%3BB=1;");
}

TEST(QueryStr, EmptyKeysAndBadEscapesRaiseWithTheirMessages) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Hex digits must be upper case, so 3b is refused. With both sides broken the value's error is
  // reported, which shows that it is decoded before the key.
  for (const Case& c : {Case{"=5;", "Trying to set an empty key"},
                        {" \t=5;", "Trying to set an empty key"},
                        {"K=%4;", "Incorrectly escaped string: %4"},
                        {"K=%3b;", "Invalid Hex: 3b"},
                        {"K=%zz;", "Invalid Hex: zz"},
                        {"%4=%zz;", "Invalid Hex: zz"},
                        {"%4=x;", "Incorrectly escaped string: %4"}}) {
    TQueryStr q;
    try {
      q.Parse(c.text);
      ADD_FAILURE() << c.text << " parsed";
    } catch (const Exception& e) { EXPECT_EQ(e.Message(), c.message) << c.text; }
  }
  TQueryStr q;
  EXPECT_THROW(q.SetStr("  ", "x"), EQueryStr);
  EXPECT_THROW(q.SetInt("", 1), EQueryStr);
}

TEST(QueryStr, FailedParseKeepsThePairsSetBefore) {
  TQueryStr q;
  // A is stored before B fails, and C is never reached.
  EXPECT_THROW(q.Parse("A=1;B=%G0;C=3;"), Exception);
  EXPECT_EQ(q.GetStr("A"), "1");
  EXPECT_FALSE(q.HasKey("B"));
  EXPECT_FALSE(q.HasKey("C"));
}

TEST(QueryStr, InvalidHexIsThePlainExceptionNotEQueryStr) {
  TQueryStr q;
  // The first matching handler wins, so the narrower EQueryStr has to be caught first.
  try {
    q.Parse("K=%zz;");
  } catch (const EQueryStr&) { FAIL() << "EQueryStr"; } catch (const Exception&) {
  }
}

TEST(QueryStr, TypedAccess) {
  TQueryStr q;
  q.SetInt("N", -5);
  q.SetBool("B", true);
  q.SetStr("S", "abc");
  q.SetStr("E", "");
  EXPECT_EQ(q.GetStr("n"), "-5");
  EXPECT_EQ(q.GetInt("N"), -5);
  EXPECT_EQ(q.GetStr("B"), "True");
  EXPECT_EQ(q.GetInt("S"), 0);
  EXPECT_EQ(q.GetInt("E"), 0);
  EXPECT_EQ(q.GetInt("missing"), 0);
  EXPECT_EQ(q.GetIntDef("missing", 7), 7);
  EXPECT_EQ(q.GetIntDef("S", 7), 7);
  // One more than the largest 32-bit int: GetInt gives 0, but the text is kept and serialized
  // unchanged.
  q.SetStr("BIG", "2147483648");
  EXPECT_EQ(q.GetInt("BIG"), 0);
  q.SetBool("B", false);
  EXPECT_EQ(q.GetStr("B"), "False");
  EXPECT_EQ(q.Serialize(), "N=-5;B=False;S=abc;E=;BIG=2147483648;");
}

TEST(QueryStr, BooleanReader) {
  for (const char* t : {"1", "true", "TRUE", "True", "tRuE"}) EXPECT_TRUE(QueryStrToBool(t, false)) << t;
  for (const char* t : {"0", "false", "FALSE"}) EXPECT_FALSE(QueryStrToBool(t, true)) << t;
  // Nothing is trimmed, and any text other than 0, 1, true or false yields the given default.
  for (const char* t : {"no", "", " 1", "yes", "1 "}) {
    EXPECT_FALSE(QueryStrToBool(t, false)) << t;
    EXPECT_TRUE(QueryStrToBool(t, true)) << t;
  }
  TQueryStr q;
  q.Parse("A=no;B=1;");
  EXPECT_FALSE(q.GetBool("A"));
  EXPECT_TRUE(q.GetBool("B"));
  EXPECT_FALSE(q.GetBool("absent"));
}

TEST(QueryStr, HexToInt) {
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToInt("0A"), 10);
  EXPECT_EQ(HexToInt("FF"), 255);
  EXPECT_THROW(HexToInt("ff"), Exception);
}

TEST(QueryStr, RoundTripOfArbitraryBytes) {
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
  for (int round = 0; round < 200; ++round) {
    TQueryStr q;
    std::vector<std::pair<std::string, std::string>> written;
    for (int k = length(random) % 8; k >= 0; --k) {
      // The loop makes at most eight keys, so the digit after K keeps them distinct whatever bytes
      // follow.
      std::string key = "K" + std::to_string(written.size());
      // The mask lifts every byte to at least 0x21; a blank at the end of a key would be trimmed
      // by Parse.
      for (int i = length(random) % 6; i > 0; --i) key += static_cast<char>(byte(random) | 0x21);  // no blanks
      std::string value;
      for (int i = length(random); i > 0; --i) value += static_cast<char>(byte(random));
      q.SetStr(key, value);
      written.emplace_back(UpperCase(key), value);
    }
    TQueryStr back;
    back.Parse(q.Serialize());
    ASSERT_EQ(back.Count(), q.Count());
    for (const auto& [key, value] : written) EXPECT_EQ(back.GetStr(key), q.GetStr(key));
    EXPECT_EQ(back.Serialize(), q.Serialize());
    // Line breaks and tabs in values are escaped, so the text always fits on one line.
    EXPECT_EQ(q.Serialize().find_first_of("\r\n\t"), std::string::npos);
  }
}

}  // namespace
