#include "items/actions/uActionUtilities.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

std::unique_ptr<TZeActionUtilities> NewUtilities(const std::string& settings) {
  auto action = TZeActionObject::Create<TZeActionUtilities>();
  action->SetSettingsString(settings);
  return action;
}

TEST(UtilitiesAction, NewUtilitiesPauseTenSeconds) {
  auto action = TZeActionObject::Create<TZeActionUtilities>();
  EXPECT_EQ(action->ID(), "Utilities");
  EXPECT_EQ(action->Name(), "Utilities");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "ACTION=3;PAUSESECONDS=10;");
  EXPECT_EQ(action->GetDescription(), "Pause for 10 seconds");
}

// Only the low byte of ACTION counts: 257 is 256 + 1 and therefore acts as 1. Numbers without a
// meaning give an empty description, and running them succeeds with no request. The pause rows use
// zero or negative seconds, which do not pause, so running them takes no time.
TEST(UtilitiesAction, TheActionDecidesTerminalDescriptionAndRequest) {
  const struct {
    const char* Settings;
    bool Terminal;
    const char* Description;
    TActionRequest Request;
  } cases[] = {
      {"ACTION=1;", true, "Close application", arCloseApplication},
      {"ACTION=2;PAUSESECONDS=5;", true, "Restart events", arRestartPlanner},
      {"ACTION=3;PAUSESECONDS=0;", false, "Pause for 0 seconds", arNone},
      {"ACTION=3;PAUSESECONDS=-2147483648;", false, "Pause for -2147483648 seconds", arNone},
      {"ACTION=257;", true, "Close application", arCloseApplication},  // the low byte counts
      {"", false, "", arNone},
      {"ACTION=7;PAUSESECONDS=3;", false, "", arNone},
  };
  for (const auto& c : cases) {
    auto action = NewUtilities(c.Settings);
    EXPECT_EQ(action->Terminal(), c.Terminal) << c.Settings;
    EXPECT_EQ(action->GetDescription(), c.Description) << c.Settings;
    EXPECT_EQ(action->Clone(true)->Terminal(), c.Terminal) << c.Settings;
    TActionRequest request = arNone;
    EXPECT_TRUE(action->Run(request)) << c.Settings;
    EXPECT_EQ(request, c.Request) << c.Settings;
  }
}

// The flag has to follow the action whichever way it is set, through SetConfig or through a
// settings string.
TEST(UtilitiesAction, SetConfigFollowsTheActionWithTheTerminalFlag) {
  auto action = TZeActionObject::Create<TZeActionUtilities>();
  action->SetConfig({.Action = uaRestartEvents, .PauseSeconds = 10});
  EXPECT_TRUE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "ACTION=2;PAUSESECONDS=10;");
  action->SetConfig({.Action = uaPause, .PauseSeconds = 10});
  EXPECT_FALSE(action->Terminal());
  action->SetSettingsString("ACTION=1;");
  EXPECT_TRUE(action->Terminal());
}

TEST(UtilitiesAction, PauseLastsAtMostADayAndNegativeSecondsDoNotPause) {
  const std::pair<int32_t, int64_t> cases[] = {
      {INT32_MIN, 0},          {-1, 0}, {0, 0}, {1, 1000}, {3600, 3'600'000}, {86400, 86'400'000}, {86401, 86'400'000},
      {INT32_MAX, 86'400'000},
  };
  for (const auto& [seconds, milliseconds] : cases) EXPECT_EQ(PauseMilliseconds(seconds), milliseconds) << seconds;
}

}  // namespace
