/*
 * Checks that a messenger queues posted messages and hands them to its handler in order once the
 * loop runs, and that destroying it drops what is still queued.
 */
#include "services/uWindowMessenger.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/SimulatedLoop.h"

namespace {

TEST(WindowMessenger, PostedMessageIsHandledLaterNeverInsideThePost) {
  // Declared before the messenger, so it is destroyed after it.
  TSimulatedLoop loop;
  std::vector<uint32_t> seen;
  TWindowMessenger messenger([&](TMessage& m) {
    seen.push_back(m.Msg);
    return true;
  });
  EXPECT_NE(messenger.Handle(), 0u);
  EXPECT_TRUE(messenger.PostMessage(1044, 1, 2));
  EXPECT_TRUE(messenger.PostMessage(1045, 0, 0));
  EXPECT_TRUE(seen.empty());
  loop.RunUntilIdle();
  EXPECT_EQ(seen, (std::vector<uint32_t>{1044, 1045}));
}

TEST(WindowMessenger, MessagesQueuedAtDestructionAreLost) {
  TSimulatedLoop loop;
  int handled = 0;
  {
    TWindowMessenger messenger([&](TMessage&) { return ++handled, true; });
    messenger.PostMessage(1044, 0, 0);
  }
  loop.RunUntilIdle();
  EXPECT_EQ(handled, 0);
}

TEST(WindowMessenger, WithoutHandlerNothingHappens) {
  TSimulatedLoop loop;
  TWindowMessenger messenger(nullptr);
  EXPECT_TRUE(messenger.PostMessage(1044, 0, 0));
  loop.RunUntilIdle();
  // Without a handler the message is still taken from the queue.
  EXPECT_EQ(loop.PendingMessages(), 0u);
}

}  // namespace
