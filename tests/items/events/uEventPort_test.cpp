#include "items/events/uEventPort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeProbes.h"
#include "support/SimulatedLoop.h"

namespace {

class PortEventTest : public testing::Test {
protected:
  std::unique_ptr<TZeEventPort> NewPort(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventPort>();
    event->SetSettingsString(settings);
    // An entry such as on@1000 means that the flag rose one second after Begun. The handler holds
    // the fixture's pointer, so the event must not outlive the fixture.
    event->OnChange = [this](TZeEventObject& sender) {
      Changes.push_back((sender.Triggered() ? "on@" : "off@") + std::to_string(Loop.TickCount64() - Begun));
    };
    return event;
  }
  // The n-th test (from 0) finds the port open when the text has "o" at n, closed otherwise; each
  // test takes 300 ms.
  void ScriptResults(std::string openClosed) {
    // The text is captured by value because the script runs long after ScriptResults has returned.
    // Tests past its end find the port closed, so an empty text means closed throughout.
    Ports.Script = [openClosed](const TPortCheckRequest&, int n) {
      bool open = static_cast<size_t>(n) < openClosed.size() && openClosed[n] == 'o';
      return TScriptedProbe<bool>{open, 300};
    };
  }

  TSimulatedLoop Loop;
  // Members are initialized in the order of declaration, so Loop has to stay above this line.
  uint64_t Begun = Loop.TickCount64();
  TFakePortCheckService Ports;
  std::vector<std::string> Changes;
};

TEST_F(PortEventTest, NewEventAwaitsPortEightyClosedOnce) {
  auto event = TZeEventObject::Create<TZeEventPort>();
  EXPECT_EQ(event->ID(), "Port");
  EXPECT_EQ(event->Name(), "Port");
  EXPECT_EQ(event->GetSettingsString(),
            "HOST=;PORT=80;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=1;TRIGGERTYPE=1;");
  EXPECT_EQ(event->GetDescription(),
            "Port \":80\" is closed for 1 consecutive checks, check interval 10 seconds, connect timeout 10 seconds.");
}

TEST_F(PortEventTest, SettingsReadPlainlyWithThePortsLowBits) {
  // Only the low 16 bits of the port count: 65616 - 65536 = 80, and -1 becomes 65535. The trigger
  // type 257 likewise reads as 1, closed. Missing numbers read as 0 here, not as a new event's
  // defaults.
  const struct {
    const char* Settings;
    uint16_t Port;
    const char* Description;
  } cases[] = {
      {"HOST=h;PORT=65616;TRIGGERTYPE=2;TRIGGERCOUNT=3;CHECKINTERVAL=5;CONNECTTIMEOUT=2;", 80,
       "Port \"h:80\" is open for 3 consecutive checks, check interval 5 seconds, connect timeout 2 seconds."},
      {"HOST=h;PORT=8080;", 8080, ""},  // no "TriggerType": 0, which describes nothing
      {"PORT=-1;TRIGGERTYPE=257;", 65535,
       "Port \":65535\" is closed for 0 consecutive checks, check interval 0 seconds, connect timeout 0 seconds."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = NewPort(c.Settings);
    EXPECT_EQ(event->Config().Port, c.Port);
    EXPECT_EQ(event->GetDescription(), c.Description);
  }
}

// Results of the tests, one at the start and then one every 10 s, against the checks at which the
// flag changes and the status after each result.
TEST_F(PortEventTest, FlagTurnsAtTheCheckAfterTheCountOfResultsInARow) {
  const struct {
    const char* Name;
    const char* Settings;
    std::string Results;
    std::vector<std::string> Changes;   // within 45 s
    std::vector<std::string> Statuses;  // half a second after each of the first four results
  } cases[] = {
      {"defaults, port closed",
       "HOST=h;PORT=80;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=1;TRIGGERTYPE=1;",
       "cccc",
       {"on@1000"},
       {"Port is closed, checked 0 seconds ago.", "Port is closed, checked 0 seconds ago.",
        "Port is closed, checked 0 seconds ago.", "Port is closed, checked 0 seconds ago."}},
      {"three closed in a row, an open one restarts the count",
       "HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=3;TRIGGERTYPE=1;",
       "ccocc",
       {},
       {"Port is closed, checked 0 seconds ago. Trigger 1/3.", "Port is closed, checked 0 seconds ago. Trigger 2/3.",
        "Port is open, checked 0 seconds ago.", "Port is closed, checked 0 seconds ago. Trigger 1/3."}},
      {"three closed in a row fire after the third",
       "HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=3;TRIGGERTYPE=1;",
       "cccoc",
       {"on@21000", "off@31000"},
       {"Port is closed, checked 0 seconds ago. Trigger 1/3.", "Port is closed, checked 0 seconds ago. Trigger 2/3.",
        "Port is closed, checked 0 seconds ago. Trigger 3/3.", "Port is open, checked 0 seconds ago."}},
      {"awaiting open",
       "HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=2;TRIGGERTYPE=2;",
       "coooo",
       {"on@21000"},
       {"Port is closed, checked 0 seconds ago.", "Port is open, checked 0 seconds ago. Trigger 1/2.",
        "Port is open, checked 0 seconds ago. Trigger 2/2.", "Port is open, checked 0 seconds ago. Trigger 3/2."}},
      {"no trigger type never counts",
       "HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=1;",
       "cccc",
       {},
       {"Port is closed, checked 0 seconds ago.", "Port is closed, checked 0 seconds ago.",
        "Port is closed, checked 0 seconds ago.", "Port is closed, checked 0 seconds ago."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Changes.clear();
    ScriptResults(c.Results);
    Ports.Probes = 0;
    auto event = NewPort(c.Settings);
    Begun = Loop.TickCount64();
    event->Start();
    EXPECT_EQ(event->GetStatusText(), "");  // no result yet
    std::vector<std::string> statuses;
    for (int i = 0; i < 4; ++i) {
      Loop.RunFor(i == 0 ? 800 : 10'000);  // 0.8 s, 10.8 s ...: half a second after each result
      statuses.push_back(event->GetStatusText());
    }
    Loop.RunFor(45'000 - 30'800);
    EXPECT_EQ(Changes, c.Changes);
    EXPECT_EQ(statuses, c.Statuses);
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

TEST_F(PortEventTest, StatusCountsTheSecondsSinceTheTestBegan) {
  ScriptResults("o");
  // The interval of 60 s keeps a second test from restarting the seconds within the 7.5 s waited.
  // The port is open while closed is awaited, so no "Trigger" part follows.
  auto event = NewPort("HOST=h;CHECKINTERVAL=60;CONNECTTIMEOUT=10;TRIGGERCOUNT=1;TRIGGERTYPE=1;");
  event->Start();
  Loop.RunFor(7500);
  EXPECT_EQ(event->GetStatusText(), "Port is open, checked 7 seconds ago.");
}

TEST_F(PortEventTest, StartAsksAtOnceAndRaisesNonPositiveValuesToOne) {
  ScriptResults("");
  auto event = NewPort("HOST=host;PORT=443;CHECKINTERVAL=0;CONNECTTIMEOUT=-3;TRIGGERCOUNT=0;TRIGGERTYPE=1;");
  event->Start();
  ASSERT_EQ(Ports.Requests.size(), 1u);
  EXPECT_EQ(Ports.Requests[0].Host, "host");
  EXPECT_EQ(Ports.Requests[0].Port, 443);
  // The setting is in seconds and the request in milliseconds: -3 is raised to 1, which makes
  // 1000.
  EXPECT_EQ(Ports.Requests[0].Timeout, 1000);
  // The first test is asked for within Start itself, before the loop has run at all.
  EXPECT_EQ(Ports.Probes, 1);
  // Start writes the raised values back to the settings, so what is saved afterwards differs from
  // what was set.
  EXPECT_EQ(event->GetSettingsString(),
            "HOST=host;PORT=443;CHECKINTERVAL=1;CONNECTTIMEOUT=1;TRIGGERCOUNT=1;TRIGGERTYPE=1;");
  Loop.RunFor(10'000);
  EXPECT_EQ(Ports.Probes, 11);  // one a second
}

TEST_F(PortEventTest, AConnectTimeOutBeyondThirtyTwoBitsOfMillisecondsIsAskedForAsTheLongest) {
  ScriptResults("");
  auto event = NewPort("HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=2147484;TRIGGERCOUNT=1;TRIGGERTYPE=1;");
  event->Start();
  ASSERT_EQ(Ports.Requests.size(), 1u);
  EXPECT_EQ(Ports.Requests[0].Timeout, INT32_MAX);
}

TEST_F(PortEventTest, StopDuringASlowTestDropsItsResultAndAStartMakesANewWorker) {
  // Each test takes 8 s, so the Stop at 5 s finds it under way, still inside its 10 s limit.
  Ports.Script = [](const TPortCheckRequest&, int) { return TScriptedProbe<bool>{false, 8000}; };
  auto event = NewPort("HOST=h;CHECKINTERVAL=10;CONNECTTIMEOUT=10;TRIGGERCOUNT=1;TRIGGERTYPE=1;");
  event->Start();
  Loop.RunFor(5000);
  event->Stop();
  EXPECT_EQ(Ports.LiveWorkers, 0);
  Loop.RunFor(20'000);
  // The result was due 3 s after Stop and 20 s have gone by, so zero means that it was dropped,
  // not that it is late.
  EXPECT_EQ(Ports.Results, 0);
  EXPECT_TRUE(Changes.empty());
  event->Start();
  // The second request comes from the second Start; the first worker was already gone after Stop.
  EXPECT_EQ(Ports.Requests.size(), 2u);
  EXPECT_EQ(Ports.LiveWorkers, 1);
}

}  // namespace
