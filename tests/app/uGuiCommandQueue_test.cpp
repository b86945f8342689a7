// The queue between the web interface's thread and the GUI thread.
#include "app/uGuiCommandQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// The first post wakes the receiver and the next two join the same batch, so the count stays 1.
// The drain ends the batch, and the following post wakes again.
TEST(GuiCommandQueue, DrainGivesTheCommandsInOrderOnceAndWakesOncePerBatch) {
  TGuiCommandQueue queue;
  int wakeUps = 0;
  // The callback returns whether the wake-up was sent; after the increment this is true.
  queue.SetWakeUp([&] { return ++wakeUps > 0; });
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

// Setting a wake-up while commands wait calls it immediately, or they would lie there until the
// next post. With the callback removed, posts are still stored and come out with the drain.
TEST(GuiCommandQueue, CommandsPostedBeforeTheWakeUpIsSetWakeItAtOnce) {
  TGuiCommandQueue queue;
  queue.Post(TGuiCommandKind::CloseApplication);
  int wakeUps = 0;
  queue.SetWakeUp([&] { return ++wakeUps > 0; });
  EXPECT_EQ(wakeUps, 1);
  queue.SetWakeUp(nullptr);
  queue.Post(TGuiCommandKind::CloseApplication);
  EXPECT_EQ(queue.Drain().size(), 2u);
}

// A wake-up that could not be sent (the window's message queue was full) left every later
// command waiting for ever: it is tried again at each post until one is sent.
TEST(GuiCommandQueue, AWakeUpThatFailedIsTriedAgainAtTheNextPost) {
  TGuiCommandQueue queue;
  // One answer per expected call: "a" and "b" fail, "c" succeeds. A fourth call for "d" would make
  // at() throw.
  std::vector<bool> answers{false, false, true};
  int wakeUps = 0;
  queue.SetWakeUp([&] { return answers.at(wakeUps++); });
  queue.Post(TGuiCommandKind::StartPreset, "a");
  queue.Post(TGuiCommandKind::StartPreset, "b");
  EXPECT_EQ(wakeUps, 2);
  queue.Post(TGuiCommandKind::StartPreset, "c");
  queue.Post(TGuiCommandKind::StartPreset, "d");
  EXPECT_EQ(wakeUps, 3);  // sent at "c": "d" waits for the drain it causes
  EXPECT_EQ(queue.Drain().size(), 4u);
}

// Exactly kMaxCommands fit and the next post throws. The refused command displaces nothing: the
// last one drained is still number kMaxCommands - 1.
TEST(GuiCommandQueue, AFullQueueRefusesTheCommandAndKeepsTheOthers) {
  TGuiCommandQueue queue;
  for (size_t i = 0; i < TGuiCommandQueue::kMaxCommands; ++i)
    queue.Post(TGuiCommandKind::StartPreset, std::to_string(i));
  EXPECT_THROW(queue.Post(TGuiCommandKind::CloseApplication), EGuiCommandQueueFull);
  std::vector<TGuiCommand> drained = queue.Drain();
  ASSERT_EQ(drained.size(), TGuiCommandQueue::kMaxCommands);
  EXPECT_EQ(drained.back().Text, std::to_string(TGuiCommandQueue::kMaxCommands - 1));
  queue.Post(TGuiCommandKind::CloseApplication);  // room again after the drain
  EXPECT_EQ(queue.Drain().size(), 1u);
}

TEST(GuiCommandQueue, PostsFromManyThreadsAreAllDrainedWithTheirOwnText) {
  TGuiCommandQueue queue;
  std::atomic<int> wakeUps{0};
  queue.SetWakeUp([&] { return ++wakeUps > 0; });
  constexpr int kThreads = 4, kPosts = 500;
  std::vector<TGuiCommand> drained;
  std::atomic<bool> done{false};
  // Until the join, only this thread touches the drained list, so the list needs no lock of its
  // own.
  std::thread gui([&] {
    while (!done) {
      for (TGuiCommand& command : queue.Drain()) drained.push_back(std::move(command));
      std::this_thread::yield();
    }
  });
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&queue, t] {
      for (int i = 0; i < kPosts; ++i) {
        // A full queue refuses: this poster tries again once the GUI thread has drained.
        for (;;) {
          try {
            // Gives each command a number of its own: thread 2, post 7 is 2 * 500 + 7 = 1007.
            queue.Post(TGuiCommandKind::StartPreset, std::to_string(t * kPosts + i));
            break;
          } catch (const EGuiCommandQueueFull&) { std::this_thread::yield(); }
        }
      }
    });
  for (std::thread& poster : posters) poster.join();
  // Set only after the posters have ended. If the draining stopped earlier, a poster facing a full
  // queue would retry for ever.
  done = true;
  gui.join();
  // The thread may see the flag before it has fetched the last posts, so the remainder is drained
  // here.
  for (TGuiCommand& command : queue.Drain()) drained.push_back(std::move(command));
  ASSERT_EQ(drained.size(), size_t{kThreads * kPosts});
  // 2000 commands in total and each of the 2000 numbers seen means that none was lost or doubled.
  std::vector<bool> seen(kThreads * kPosts);
  for (const TGuiCommand& command : drained) seen.at(std::stoi(command.Text)) = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kThreads * kPosts);
  // How many posts share a batch depends on timing, so only the lower bound is certain.
  EXPECT_GE(wakeUps.load(), 1);
}

}  // namespace
