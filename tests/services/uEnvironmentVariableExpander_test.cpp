#include "services/uEnvironmentVariableExpander.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::string FakeVariable(const std::string& name) {
  static const std::map<std::string, std::string> variables = {
      {"FOO", "1"}, {"PCT", "%FOO%"}, {"EMPTY", ""}, {"A B", "spaced"}, {"DIR", "C:\\Data"}};
  auto found = variables.find(name);
  return found == variables.end() ? std::string() : found->second;
}

TEST(EnvironmentVariableExpander, ExpandsDefinedAndRemovesOrKeepsUndefinedNames) {
  struct TCase {
    const char* Text;
    bool RemoveUndefined;
    const char* Expected;
  };
  const TCase cases[] = {
      {"a%FOO%b%BAR%c", true, "a1bc"},
      {"a%FOO%b%BAR%c", false, "a1b%BAR%c"},
      {"%FOO%%FOO%", true, "11"},
      {"%DIR%\\x", false, "C:\\Data\\x"},
      {"%PCT%", true, "%FOO%"},  // an inserted value is not expanded again
      {"%EMPTY%x", true, "x"},   // defined but empty counts as undefined
      {"%EMPTY%x", false, "%EMPTY%x"},
      {"a%%b", true, "ab"},
      {"a%%b", false, "a%%b"},
      {"%BAR%FOO%", true, "FOO%"},
      {"%BAR%FOO%", false, "%BAR%FOO%"},  // the closing sign of a kept name opens nothing
      {"50% done", true, "50% done"},
      {"%A B%", true, "spaced"},  // a defined variable is found whatever its name holds
      // Text that cannot be a name is no reference: the first sign stays, the second may open one.
      {"100% done, 50% left", true, "100% done, 50% left"},
      {"100% done, 50% left", false, "100% done, 50% left"},
      {"100% sure %FOO%", true, "100% sure 1"},
      {"100% sure %FOO%", false, "100% sure 1"},
      {"C:\\My%20Files\\a%20b.txt", true, "C:\\My%20Files\\a%20b.txt"},
      {"http://host/a%20b/c%2Fd", true, "http://host/a%20b/c%2Fd"},
      {"%C:%\\x", true, "%C:%\\x"},
      {"%a\tb%", true, "%a\tb%"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ExpandEnvironmentVariables(c.Text, c.RemoveUndefined, FakeVariable), c.Expected)
        << c.Text << (c.RemoveUndefined ? " (remove)" : " (keep)");
}

// A reader that, as the platform's calls do, stops at a zero byte: such a name must not reach it.
TEST(EnvironmentVariableExpander, ANameWithAZeroByteIsNoVariable) {
  int reads = 0;
  auto cutAtZero = [&](const std::string& name) {
    ++reads;
    return FakeVariable(name.c_str());
  };
  using namespace std::string_literals;
  for (bool remove : {true, false}) {
    EXPECT_EQ(ExpandEnvironmentVariables("%FOO\0junk%"s, remove, cutAtZero), "%FOO\0junk%"s) << remove;
    EXPECT_EQ(ExpandEnvironmentVariables("a%\0%FOO%"s, remove, cutAtZero), "a%\0"s + "1") << remove;
  }
  EXPECT_EQ(reads, 2);  // only FOO, once in each pass
}

TEST(EnvironmentVariableExpander, TheSwitchLeavesTextAsTypedWhenOff) {
  std::string path = ReadEnvironmentVariable("PATH");
  ASSERT_FALSE(path.empty());
  TEnvironmentVariableExpander& expander = GetEnvironmentVariableExpander();
  ASSERT_TRUE(expander.Enabled());
  EXPECT_EQ(expander.Expand("%PATH%|%ZENTRIO_UNDEFINED_VARIABLE%|"), path + "||");
  expander.SetEnabled(false);
  EXPECT_EQ(expander.Expand("%PATH%|%ZENTRIO_UNDEFINED_VARIABLE%|"), "%PATH%|%ZENTRIO_UNDEFINED_VARIABLE%|");
  expander.SetEnabled(true);
}

}  // namespace
