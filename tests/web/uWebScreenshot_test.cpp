#include "web/uWebScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "lib/SysUtils.h"

namespace {

// A maker that holds each capture until the test lets it finish, and counts the captures.
struct TGatedMaker {
  std::atomic<int> Captures = 0, Running = 0, MostAtOnce = 0;
  std::promise<void> Gate;
  std::shared_future<void> Open = Gate.get_future().share();

  std::string operator()(TScreenshotFormat format) {
    ++Captures;
    MostAtOnce = std::max(MostAtOnce.load(), ++Running);
    Open.wait();
    --Running;
    if (format == TScreenshotFormat::JPEG) throw Exception("no screen");
    return "png #" + std::to_string(Captures.load());
  }
};

}  // namespace

TEST(WebScreenshots, RequestsDuringACaptureShareItAndOneCaptureRunsAtATime) {
  TGatedMaker maker;
  TWebScreenshots screenshots([&](TScreenshotFormat format) { return maker(format); });
  std::shared_future<void> first, second, third;
  EXPECT_EQ(screenshots.Take(TScreenshotFormat::PNG, first), nullptr);
  EXPECT_EQ(screenshots.Take(TScreenshotFormat::PNG, second), nullptr);
  // Another format waits for the capture under way rather than starting its own beside it.
  EXPECT_EQ(screenshots.Take(TScreenshotFormat::JPEG, third), nullptr);
  maker.Gate.set_value();
  first.wait();
  second.wait();
  third.wait();
  auto picture = screenshots.Take(TScreenshotFormat::PNG, first);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, "png #1");
  EXPECT_EQ(maker.Captures, 1);
  // Asked again, the other format starts its capture, whose failure every asker then sees.
  std::shared_future<void> jpeg;
  EXPECT_EQ(screenshots.Take(TScreenshotFormat::JPEG, jpeg), nullptr);
  jpeg.wait();
  EXPECT_THROW(screenshots.Take(TScreenshotFormat::JPEG, jpeg), Exception);
  EXPECT_EQ(maker.Captures, 2);
  EXPECT_EQ(maker.MostAtOnce, 1);
}

TEST(WebScreenshots, APictureIsSharedOnlyForItsTime) {
  std::atomic<int> captures = 0;
  TWebScreenshots screenshots([&](TScreenshotFormat) { return std::to_string(++captures); },
                              std::chrono::milliseconds(100));
  std::shared_future<void> ready;
  ASSERT_EQ(screenshots.Take(TScreenshotFormat::PNG, ready), nullptr);
  ready.wait();
  EXPECT_EQ(*screenshots.Take(TScreenshotFormat::PNG, ready), "1");
  EXPECT_EQ(*screenshots.Take(TScreenshotFormat::PNG, ready), "1");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_EQ(screenshots.Take(TScreenshotFormat::PNG, ready), nullptr);
  ready.wait();
  EXPECT_EQ(*screenshots.Take(TScreenshotFormat::PNG, ready), "2");
}
