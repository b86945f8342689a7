// A simulated loop with a fake local clock, and the check at which a clock event fires.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/uPlannerEvents.h"
#include "lib/DateUtils.h"
#include "support/FakeLocalClock.h"
#include "support/SimulatedLoop.h"

inline TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, ms);
}

constexpr uint64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

class ClockEventTest : public testing::Test {
protected:
  template <typename T>
  std::unique_ptr<T> NewEvent(const std::string& settings) {
    auto event = TZeEventObject::Create<T>();
    event->SetSettingsString(settings);
    return event;
  }

  // Starts the event and runs the loop for Limit; the milliseconds after the start at which the
  // event fired, if it did. The event must stop itself when it fires.
  std::optional<uint64_t> FiresAfter(TZeEventObject& event, uint64_t limit) {
    std::optional<uint64_t> fired;
    uint64_t start = Loop.TickCount64();
    event.OnChange = [&](TZeEventObject& sender) {
      EXPECT_TRUE(sender.Triggered());
      EXPECT_FALSE(sender.Active());
      EXPECT_FALSE(fired.has_value()) << "fired twice";
      fired = Loop.TickCount64() - start;
    };
    event.Start();
    Loop.RunFor(limit);
    event.OnChange = nullptr;
    return fired;
  }

  TSimulatedLoop Loop;
  TFakeLocalClock Clock;
};
