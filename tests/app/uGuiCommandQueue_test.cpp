// The queue between the web interface's thread and the GUI thread.
#include "app/uGuiCommandQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Only a post into an empty queue wakes the receiver. The first of the three does so, the other
// two join the waiting batch, and after Drain has emptied the queue the next post wakes again.
TEST(GuiCommandQueue, DrainGivesTheCommandsInOrderOnceAndWakesOncePerBatch) {
  TGuiCommandQueue queue;
  int wakeUps = 0;
  queue.SetWakeUp([&] { ++wakeUps; });
  queue.Post(TGuiCommandKind::RunQuickAction, "QA_SHUTDOWN");
  queue.Post(TGuiCommandKind::StartPreset, "Work");
  queue.Post(TGuiCommandKind::CloseApplication);
  EXPECT_EQ(wakeUps, 1);
  std::vector<TGuiCommand> expected{{TGuiCommandKind::RunQuickAction, "QA_SHUTDOWN"},
                                    {TGuiCommandKind::StartPreset, "Work"},
                                    {TGuiCommandKind::CloseApplication, ""}};
  EXPECT_EQ(queue.Drain(), expected);
  EXPECT_TRUE(queue.Drain().empty());
  queue.Post(TGuiCommandKind::StartPreset, "Home");
  EXPECT_EQ(wakeUps, 2);
}

TEST(GuiCommandQueue, CommandsPostedBeforeTheWakeUpIsSetWakeItAtOnce) {
  TGuiCommandQueue queue;
  queue.Post(TGuiCommandKind::CloseApplication);
  int wakeUps = 0;
  // The callback runs within SetWakeUp; otherwise the waiting command would lie there, as later
  // posts to a filled queue wake nobody.
  queue.SetWakeUp([&] { ++wakeUps; });
  EXPECT_EQ(wakeUps, 1);
  // Without a callback posts are still kept, so both commands come out below.
  queue.SetWakeUp(nullptr);
  queue.Post(TGuiCommandKind::CloseApplication);
  EXPECT_EQ(queue.Drain().size(), 2u);
}

TEST(GuiCommandQueue, PostsFromManyThreadsAreAllDrainedWithTheirOwnText) {
  TGuiCommandQueue queue;
  std::atomic<int> wakeUps{0};
  queue.SetWakeUp([&] { ++wakeUps; });
  constexpr int kThreads = 4, kPosts = 500;
  std::vector<TGuiCommand> drained;
  std::atomic<bool> done{false};
  // This thread polls instead of waiting to be woken, so that draining and posting overlap as
  // often as possible. It alone touches drained until it is joined.
  std::thread gui([&] {
    while (!done) {
      for (TGuiCommand& command : queue.Drain()) drained.push_back(std::move(command));
      std::this_thread::yield();
    }
  });
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&queue, t] {
      // The numbers are unique across the threads: thread 3 posts 1500 to 1999.
      for (int i = 0; i < kPosts; ++i) queue.Post(TGuiCommandKind::StartPreset, std::to_string(t * kPosts + i));
    });
  for (std::thread& poster : posters) poster.join();
  done = true;
  gui.join();
  // The thread may see done right after a drain that missed the last posts, so the rest is fetched
  // here.
  for (TGuiCommand& command : queue.Drain()) drained.push_back(std::move(command));
  ASSERT_EQ(drained.size(), size_t{kThreads * kPosts});
  std::vector<bool> seen(kThreads * kPosts);
  // With 2000 commands and 2000 different numbers marked, none was lost or doubled.
  for (const TGuiCommand& command : drained) seen.at(std::stoi(command.Text)) = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kThreads * kPosts);
  EXPECT_GE(wakeUps.load(), 1);
}

}  // namespace
