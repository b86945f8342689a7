/*
 * Pins down the text helpers that carry web input from raw query strings to parameters, and text
 * out to HTML and headers. The tables pair an input with its exact result, so edge cases such as
 * malformed escapes are part of the contract. The later tests join the steps: a query is split,
 * decoded and made valid UTF-8, then kept by the request until its query string changes.
 */
#include <gtest/gtest.h>

#include "web/uWebRequest.h"
#include "web/uWebText.h"

// Ampersands added by the escaping stay as they are: "<" gives "&lt;", not "&amp;lt;". The flag
// decides whether both kinds of quote are escaped too.
TEST(WebText, HTMLEscapeDoesNotEscapeAnEntityTwice) {
  EXPECT_EQ(HTMLEscape("a&b<c>\"d'", false), "a&amp;b&lt;c&gt;\"d'");
  EXPECT_EQ(HTMLEscape("a&b<c>\"d'", true), "a&amp;b&lt;c&gt;&quot;d&#39;");
  // An entity already in the input counts as plain text, so escaping a string twice changes it.
  EXPECT_EQ(HTMLEscape("&amp;", true), "&amp;amp;");
}

TEST(WebText, SanitizeHeaderValueReplacesEachByteOutsidePrintableASCII) {
  // CR and LF become one "?" each, which keeps the value on a single header line.
  EXPECT_EQ(SanitizeHeaderValue("Zentrio Web\r\nX: 1"), "Zentrio Web??X: 1");
  EXPECT_EQ(SanitizeHeaderValue("K\xC3\xB6ln\x7F~"), "K??ln?~");
}

// An escape cut short stays literal, while a non-hex digit after "%" counts as zero, so "%g1"
// gives byte 1. Decoded is a std::string because a literal would end at the NUL.
TEST(WebText, URLDecode) {
  struct TCase {
    const char* Text;
    std::string Decoded;
  } cases[] = {
      {"a%2bb+c", "a+b c"},
      {"%41%4a%4A", "AJJ"},
      {"%zz", std::string(1, '\0')},
      {"%4", "%4"},
      {"50%", "50%"},
      {"%C3%A9", "\xC3\xA9"},
      {"%g1", "\x01"},
      {"", ""},
      {"++", "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(URLDecode(c.Text), c.Decoded) << c.Text;
}

TEST(WebText, DecodedTextThatIsNoUTF8OrHoldsNulBecomesReplacementCharacters) {
  const std::string bad = "\xEF\xBF\xBD";
  struct TCase {
    std::string Text, Valid;
  } cases[] = {
      {"plain", "plain"},
      {"K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x98\x80", "K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {std::string("a\0b", 3), "a" + bad + "b"},
      {"\xFF", bad},
      {"\xC3", bad},  // cut short
      {"\xC3(", bad + "("},
      {"\xC0\xAF", bad + bad},  // an overlong "/"
      {"\xE0\x80\xAF", bad + bad + bad},
      {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // above U+10FFFF
      {"\xEF\xBF\xBD", bad},                        // the replacement character itself stays
  };
  // Replacement goes byte by byte: the three bytes of a surrogate give three characters, and "("
  // after a lone lead byte survives.
  for (const auto& c : cases) EXPECT_EQ(ValidUTF8Text(c.Text), c.Valid) << c.Text;
  // The query parameters are made of such text only.
  TWebParameters parameters("name=%FF%00&%C0=x");
  EXPECT_EQ(parameters.at("name"), bad + bad);
  EXPECT_EQ(parameters.at(bad), "x");
}

TEST(WebText, Prefixes) {
  EXPECT_TRUE(StartsWith("/info", "/"));
  // An empty prefix never matches.
  EXPECT_FALSE(StartsWith("/info", ""));
  EXPECT_FALSE(StartsWith("/i", "/info"));
  EXPECT_FALSE(StartsWith("/Info", "/info"));
  EXPECT_EQ(EnsurePrefix("info", "/"), "/info");
  EXPECT_EQ(EnsurePrefix("/info", "/"), "/info");
  std::string text = "/static/a.css";
  EXPECT_TRUE(RemovePrefix(text, "/static/"));
  EXPECT_EQ(text, "a.css");
  EXPECT_FALSE(RemovePrefix(text, "/static/"));
  EXPECT_EQ(text, "a.css");
}

TEST(WebText, SplitAtFirst) {
  std::string left = "x", right = "y";
  EXPECT_TRUE(SplitAtFirst("user:pa:ss", ":", left, right));
  EXPECT_EQ(left, "user");
  EXPECT_EQ(right, "pa:ss");
  for (auto [text, separator] : {std::pair{"user", ":"}, {"user", ""}, {"a", "abc"}}) {
    left = "x", right = "y";
    // A failed split clears both outputs, even the text before a missing separator.
    EXPECT_FALSE(SplitAtFirst(text, separator, left, right)) << text;
    EXPECT_EQ(left + right, "");
  }
}

TEST(WebText, ParametersFromAQueryString) {
  // Pairs are split at the first "=" before decoding, so "b=x%3Dy=z" gives "x=y=z". The last "a"
  // wins, and empty pieces are skipped, or the trailing "&" would overwrite the "v" stored under
  // the empty name.
  TWebParameters parameters("a=1&b=x%3Dy=z&a=2&&flag&=v&n+m=%41&");
  const std::map<std::string, std::string> expected = {
      {"a", "2"}, {"b", "x=y=z"}, {"", "v"}, {"flag", ""}, {"n m", "A"}};
  using TMap = std::map<std::string, std::string>;
  EXPECT_EQ(static_cast<const TMap&>(parameters), expected);
  std::string value;
  EXPECT_TRUE(parameters.TryGetValue("flag", value));
  EXPECT_FALSE(parameters.TryGetValue("A", value));
}

TEST(WebText, ARequestParsesItsQueryAgainOnlyWhenItChanged) {
  TWebRequest request;
  request.SetQueryString("id=1");
  const TWebParameters* first = &request.GetParameters();
  EXPECT_EQ(first->at("id"), "1");
  request.SetQueryString("id=1");
  // Setting an equal string keeps a reference fetched earlier valid.
  EXPECT_EQ(&request.GetParameters(), first);
  request.SetQueryString("id=2");
  EXPECT_EQ(request.GetParameters().at("id"), "2");
}
