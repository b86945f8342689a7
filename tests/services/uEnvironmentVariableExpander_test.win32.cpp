// The expander on the process's real environment.
#include <gtest/gtest.h>

#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"
#include "support/ScopedVariable.win32.h"

namespace {

TEST(Win32EnvironmentVariables, NamesIgnoreCaseAndValuesAreWhole) {
  std::string longValue = "C:\\" + std::string(5000, 'x') + "\xC3\xA4\xE2\x82\xAC";
  TScopedVariable variable("ZENTRIO_TEST_\xC3\x84", longValue);
  EXPECT_EQ(ReadEnvironmentVariable("zentrio_test_\xC3\x84"), longValue);
  EXPECT_EQ(ExpandEnvironmentVariables("[%Zentrio_Test_\xC3\x84%]", true), "[" + longValue + "]");
  EXPECT_EQ(ReadEnvironmentVariable("ZENTRIO_TEST_UNDEFINED"), "");
  // The length 20 keeps the zero byte and the text after it: 13 + 2 + 1 + 4 bytes. A name cut at
  // the zero would be the variable set above and give its value.
  EXPECT_EQ(ReadEnvironmentVariable(std::string("ZENTRIO_TEST_\xC3\x84\0junk", 20)), "");
}

}  // namespace
