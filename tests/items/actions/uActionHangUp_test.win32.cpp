// The hang-up action on the dial-up functions of Windows.
#include <gtest/gtest.h>

#include <chrono>

#include "items/actions/uActionHangUp.h"

namespace {

TEST(HangUpOnWindows, NoOpenConnectionSucceedsAfterThePause) {
  // The list starts with an entry so that finding it empty shows that Enumerate replaced the
  // contents. The test needs a machine without an open dial-up connection.
  std::vector<uintptr_t> open{42};
  ASSERT_TRUE(Win32DialUpConnections().Enumerate(kHangUpCapacity, open));
  EXPECT_TRUE(open.empty());
  // The action now works on the real functions until the previous ones are put back below.
  IDialUpConnections* previous = SetDialUpConnections(&Win32DialUpConnections());
  std::unique_ptr<TZeActionObject> action = TZeActionObject::Create<TZeActionHangUp>();
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(action->Run());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(action->Status(), asFinished);
  SetDialUpConnections(previous);
}

// A capacity of zero is an error even when no connection is open.
TEST(HangUpOnWindows, AnEnumerationWithoutRoomFails) {
  std::vector<uintptr_t> open;
  EXPECT_FALSE(Win32DialUpConnections().Enumerate(0, open));
}

}  // namespace
