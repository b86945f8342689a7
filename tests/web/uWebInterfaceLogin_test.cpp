#include "web/uWebInterfaceLogin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LoginGuardTest, WaitsGrowPerAddressAndASuccessResets) {
  TLoginGuard guard;
  uint64_t now = 1000000;
  for (uint32_t i = 1; i < TLoginGuard::kFreeFailures; ++i) guard.Failed("a", now);
  EXPECT_EQ(guard.RetryAfterSeconds("a", now), 0);
  guard.Failed("a", now);
  EXPECT_EQ(guard.RetryAfterSeconds("a", now), 1);
  EXPECT_EQ(guard.RetryAfterSeconds("b", now), 0);  // another address is not affected
  int previous = 1;
  for (int i = 0; i < 12; ++i) {
    now += 400000;  // after the wait, before the address is forgotten
    guard.Failed("a", now);
    int wait = guard.RetryAfterSeconds("a", now);
    EXPECT_GE(wait, previous);
    EXPECT_LE(wait, 300);
    previous = wait;
  }
  EXPECT_EQ(previous, 300);
  EXPECT_EQ(guard.RetryAfterSeconds("a", now + 300000), 0);
  guard.Succeeded("a");
  guard.Failed("a", now);
  EXPECT_EQ(guard.RetryAfterSeconds("a", now), 0);
  // Bounded: a flood of addresses pushes out the oldest.
  for (size_t i = 0; i < 3 * TLoginGuard::kMaxAddresses; ++i) guard.Failed("10.0." + std::to_string(i), now + i);
  EXPECT_EQ(guard.Size(), TLoginGuard::kMaxAddresses);
}

}  // namespace
