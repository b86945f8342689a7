#include "items/events/uEventPingStops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeProbes.h"
#include "support/SimulatedLoop.h"

namespace {

constexpr uint64_t Start = 10'000'000;  // the simulated loop's first tick

class PingEventTest : public testing::Test {
protected:
  std::unique_ptr<TZeEventPingStops> NewPing(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventPingStops>();
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject& sender) {
      Changes.push_back((sender.Triggered() ? "on@" : "off@") + std::to_string(Now()));
    };
    return event;
  }
  // Milliseconds since Begun.
  uint64_t Now() { return Loop.TickCount64() - Begun; }
  // The host answers in 5 ms while Answering says so, else each ping times out.
  void ScriptHost(std::function<bool(uint64_t now)> answering) {
    Pings.Script = [this, answering](const TPingRequest& request, int) {
      if (answering(Now())) return TScriptedProbe<int32_t>{12, 5};
      return TScriptedProbe<int32_t>{-1, static_cast<uint64_t>(request.Timeout)};
    };
  }

  TSimulatedLoop Loop{Start};
  uint64_t Begun = Start;  // the current case's start
  TFakePingService Pings;
  std::vector<std::string> Changes;
};

TEST_F(PingEventTest, NewEventAwaitsTenSecondsOfSilence) {
  auto event = TZeEventObject::Create<TZeEventPingStops>();
  EXPECT_EQ(event->ID(), "PingStops");
  EXPECT_EQ(event->Name(), "Ping");
  EXPECT_EQ(event->GetSettingsString(), "ADDRESS=;TRIGGERTYPE=1;TRIGGERPERIOD=10;PINGINTERVAL=2;");
  EXPECT_EQ(event->GetDescription(), "Host \"\" not responding for 10 seconds, ping interval 2 seconds");
  EXPECT_EQ(event->GetStatusText(), "");
}

TEST_F(PingEventTest, SettingsReadTheOlderKeyAndTheirOwnFallbacks) {
  const struct {
    const char* Settings;
    TPingTrigger Trigger;
    int32_t Period, Interval;
    const char* Description;
  } cases[] = {
      {"ADDRESS=h;SECONDS=30;", TPingTrigger::pngNotResponding, 30, 2,
       "Host \"h\" not responding for 30 seconds, ping interval 2 seconds"},
      {"ADDRESS=h;TRIGGERTYPE=2;TRIGGERPERIOD=5;SECONDS=30;PINGINTERVAL=0;", TPingTrigger::pngResponding, 5, 2,
       "Host \"h\" responding for 5 seconds, ping interval 2 seconds"},
      {"TRIGGERTYPE=3;PINGINTERVAL=7;", TPingTrigger{3}, 0, 7, ""},
      {"TRIGGERTYPE=258;PINGINTERVAL=-4;", TPingTrigger::pngResponding, 0, 2,
       "Host \"\" responding for 0 seconds, ping interval 2 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = NewPing(c.Settings);
    EXPECT_EQ(event->Config().TriggerType, c.Trigger);
    EXPECT_EQ(event->Config().TriggerPeriod, c.Period);
    EXPECT_EQ(event->Config().PingInterval, c.Interval);
    EXPECT_EQ(event->GetDescription(), c.Description);
  }
}

// When the flag changes for a host that answers or stays silent over time, with the defaults
// (a ping every 2 s, limited to 2 s) and the period of 10 s.
TEST_F(PingEventTest, FlagFollowsTheHostAtTheCheckAfterThePeriod) {
  const struct {
    const char* Name;
    int Trigger;
    std::function<bool(uint64_t)> Answering;
    std::vector<std::string> Changes;  // within the first 60 s
  } cases[] = {
      {"never answers, silence counts from the start", 1, [](uint64_t) { return false; }, {"on@10000"}},
      {"answers always", 1, [](uint64_t) { return true; }, {}},
      // The first unanswered ping is sent at 20 s; a reply at 40.005 s clears the flag at 41 s.
      {"answers until 20 s, again from 40 s",
       1,
       [](uint64_t t) { return t < 20000 || t >= 40000; },
       {"on@30000", "off@41000"}},
      // Answering counts from the end of the first reply (5 ms), so 10 s have passed at 11 s.
      {"awaiting answers, answers always", 2, [](uint64_t) { return true; }, {"on@11000"}},
      {"awaiting answers, never answers", 2, [](uint64_t) { return false; }, {}},
      // Silent from 30 s: the ping of 30 s ends unanswered at 32 s, just after that moment's check.
      {"awaiting answers, silent from 30 s", 2, [](uint64_t t) { return t < 30000; }, {"on@11000", "off@33000"}},
      {"a trigger type that describes nothing", 3, [](uint64_t) { return false; }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Changes.clear();
    ScriptHost(c.Answering);
    auto event = NewPing("ADDRESS=10.0.0.1;TRIGGERTYPE=" + std::to_string(c.Trigger) + ";TRIGGERPERIOD=10;");
    Begun = Loop.TickCount64();
    event->Start();
    Loop.RunFor(60'000);
    EXPECT_EQ(Changes, c.Changes);
    event->Stop();
  }
}

TEST_F(PingEventTest, StatusTellsTheSilenceTheLastReplyOrTheAnsweringSpell) {
  ScriptHost([](uint64_t t) { return t >= 4000 && t < 20000; });
  auto silent = NewPing("ADDRESS=h;TRIGGERTYPE=1;TRIGGERPERIOD=10;");
  auto alive = NewPing("ADDRESS=h;TRIGGERTYPE=2;TRIGGERPERIOD=10;");
  auto other = NewPing("ADDRESS=h;TRIGGERTYPE=3;TRIGGERPERIOD=10;");
  silent->Start();
  alive->Start();
  other->Start();
  const struct {
    uint64_t At;
    const char* Silent;
    const char* Alive;
  } moments[] = {
      {3000, "No response for 3 seconds", "No response for 3 seconds"},
      // The ping of 4 s was answered at 4.005 s, the one of 10 s is still on its way.
      {10000, "Response 12 ms received 1 seconds ago", "Responding for 5 seconds"},
      {19999, "Response 12 ms received 1 seconds ago", "Responding for 15 seconds"},
      // The ping of 20 s went unanswered (ended at 22 s): silent since it was sent.
      {25000, "No response for 5 seconds", "No response for 5 seconds"},
  };
  uint64_t at = 0;
  for (const auto& m : moments) {
    Loop.RunFor(m.At - at);
    at = m.At;
    EXPECT_EQ(silent->GetStatusText(), m.Silent) << m.At;
    EXPECT_EQ(alive->GetStatusText(), m.Alive) << m.At;
    EXPECT_EQ(other->GetStatusText(), "") << m.At;
  }
  silent->Stop();
  EXPECT_EQ(silent->GetStatusText(), "");
}

TEST_F(PingEventTest, StartAsksAtOnceThenEveryIntervalWithALimitedTimeout) {
  ScriptHost([](uint64_t) { return true; });
  const struct {
    const char* Settings;
    int32_t Timeout;
    int PingsIn20s;  // the first at the start, then one per interval
    const char* Saved;
  } cases[] = {
      {"ADDRESS=a;PINGINTERVAL=2;", 2000, 11, "ADDRESS=a;TRIGGERTYPE=1;TRIGGERPERIOD=1;PINGINTERVAL=2;"},
      {"ADDRESS=b;PINGINTERVAL=10;TRIGGERPERIOD=-5;", 4000, 3,
       "ADDRESS=b;TRIGGERTYPE=1;TRIGGERPERIOD=1;PINGINTERVAL=10;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    Pings.Probes = 0;
    auto event = NewPing(c.Settings);
    event->Start();
    EXPECT_EQ(Pings.Probes, 1);
    Loop.RunFor(20'000);
    EXPECT_EQ(Pings.Probes, c.PingsIn20s);
    EXPECT_EQ(Pings.Requests.back().Host, event->Config().Address);
    EXPECT_EQ(Pings.Requests.back().Timeout, c.Timeout);
    EXPECT_EQ(event->GetSettingsString(), c.Saved);
    event->Stop();
  }
}

TEST_F(PingEventTest, StopDropsThePingInFlightAndAStartMakesANewWorker) {
  ScriptHost([](uint64_t) { return true; });
  Pings.Script = [](const TPingRequest&, int) { return TScriptedProbe<int32_t>{12, 1500}; };
  auto event = NewPing("ADDRESS=h;TRIGGERTYPE=2;TRIGGERPERIOD=1;");
  event->Start();
  Loop.RunFor(1000);
  event->Stop();
  EXPECT_EQ(Pings.LiveWorkers, 0);
  Loop.RunFor(10'000);
  EXPECT_EQ(Pings.Results, 0);
  EXPECT_TRUE(Changes.empty());
  event->Start();
  EXPECT_EQ(Pings.LiveWorkers, 1);
  EXPECT_EQ(Pings.Requests.size(), 2u);
  Loop.RunFor(3000);
  EXPECT_EQ(Changes, (std::vector<std::string>{"on@14000"}));
  event.reset();  // destroying a running event lets its worker go too
  EXPECT_EQ(Pings.LiveWorkers, 0);
}

TEST_F(PingEventTest, StartFailsWithoutTheIcmpLibrary) {
  Pings.LibraryMissing = true;
  auto event = NewPing("ADDRESS=h;");
  try {
    event->Start();
    FAIL() << "no exception";
  } catch (const Exception& e) { EXPECT_EQ(e.Message(), "Failed to load ICMP.DLL. File might be missing!"); }
  EXPECT_EQ(Pings.LiveWorkers, 0);
}

}  // namespace
