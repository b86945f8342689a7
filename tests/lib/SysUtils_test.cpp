/*
 * Tests the text helpers: Format with typed arguments, strict conversion of decimal numbers, and
 * comparing, trimming and changing case in ASCII. Format raises EConvertError when directive and
 * argument disagree, whereas the integer conversions report failure by their result or a default.
 */
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, DirectivesAndArguments) {
  EXPECT_EQ(Format("Error: %s", {"Access denied"}), "Error: Access denied");
  EXPECT_EQ(Format("%d <> %d", {3, -4}), "3 <> -4");
  // The zero padding counts the sign, so -42 in width 5 becomes "-0042"; a precision pads the
  // digits alone.
  EXPECT_EQ(Format("%5d|%-5d|%05d|%.3d", {42, 42, -42, 7}), "   42|42   |-0042|007");
  EXPECT_EQ(Format("%x %X %u", {255, 255u, 7u}), "ff FF 7");
  // 12.25 is exact in binary, so this is a true tie, and it goes to the even digit.
  EXPECT_EQ(Format("%.1f%%", {12.25}), "12.2%");
  EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
  // Written as a subtraction because the positive number does not fit a long long.
  EXPECT_EQ(Format("%d", {-9223372036854775807LL - 1}), "-9223372036854775808");
  EXPECT_EQ(Format("plain", {}), "plain");
  EXPECT_EQ(Format("%.400f", {1.0}), "1." + std::string(400, '0'));
  // A sign, 301 digits, the point and one decimal make 304 characters.
  EXPECT_EQ(Format("%.1f", {-1e300}).size(), 304u);
}

TEST(Format, MismatchRaisesConvertError) {
  EXPECT_THROW(Format("%d", {"text"}), EConvertError);
  EXPECT_THROW(Format("%s", {1}), EConvertError);
  EXPECT_THROW(Format("%s %s", {"one"}), EConvertError);
  EXPECT_THROW(Format("100%", {}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
  // Numbers in a directive that no int holds: a translated format string may carry them.
  EXPECT_THROW(Format("%99999999999d", {1}), EConvertError);
  EXPECT_THROW(Format("%.99999999999f", {1.0}), EConvertError);
  EXPECT_THROW(Format("%99999999999999999999:s", {"a"}), EConvertError);
}

// Widths and precisions come from translated texts: a few thousand is what a text can hold, and
// more is an error rather than a demand for gigabytes.
TEST(Format, WidthAndPrecisionAreBounded) {
  // 4096 is the largest number accepted and 4097, below, the first refused. With "%.4096f" the
  // result is longer by the "1" and the point.
  EXPECT_EQ(Format("%4096d", {1}).size(), 4096u);
  EXPECT_EQ(Format("%-4096s|", {"a"}).size(), 4097u);
  EXPECT_EQ(Format("%.4096f", {1.0}).size(), 4098u);
  EXPECT_EQ(Format("%.4096x", {255}).size(), 4096u);
  struct {
    const char* format;
    TFormatArg arg;  // one that fits the directive, so that only the number is at fault
  } cases[] = {{"%2147483647X", 1}, {"%.2147483646f", 2.5}, {"%4097d", 1},   {"%.4097f", 2.5}, {"%.4097s", "a"},
               {"%.4097d", 1},      {"%-4097s", "a"},       {"%04097u", 1u}, {"%4097:s", "a"}};
  for (const auto& c : cases) EXPECT_THROW(Format(c.format, {c.arg}), EConvertError) << c.format;
  // The index selects 2.5, which fits the directive, so the precision alone causes the error.
  EXPECT_THROW(Format("%1:.2147483646f", {1, 2.5}), EConvertError);
}

TEST(StrToInt, DecimalWithOptionalSignOnly) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  for (const Case& c : {Case{"0", true, 0},
                        {"-5", true, -5},
                        {"+12", true, 12},
                        {"2147483647", true, 2147483647},
                        {"-2147483648", true, INT32_MIN},
                        {"2147483648", false, 0},
                        {"", false, 0},
                        {"-", false, 0},
                        {" 1", false, 0},
                        {"1a", false, 0},
                        {"0x10", false, 0},
                        {"$10", false, 0}}) {
    // The value is compared after a success only; nothing is expected of it after a failure.
    int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) { EXPECT_EQ(value, c.value) << c.text; }
  }
  EXPECT_EQ(StrToInt64Def("-9223372036854775808", 1), INT64_MIN);
  // One above the largest 64-bit value must give the default instead of wrapping.
  EXPECT_EQ(StrToInt64Def("9223372036854775808", 1), 1);
}

TEST(Text, CaseAndTrimTouchOnlyAscii) {
  EXPECT_EQ(UpperCase("aBz\xC3\xA4"), "ABZ\xC3\xA4");
  EXPECT_EQ(LowerCase("ABZ"), "abz");
  EXPECT_TRUE(SameText("Countdown", "COUNTDOWN"));
  // By bytes "B" (66) comes before "a" (97); ignoring case puts "apple" first.
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_EQ(Trim("\t x y \r\n"), "x y");
}

}  // namespace
