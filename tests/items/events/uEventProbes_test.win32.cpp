// The ping and port events for real on loopback, driving the planner.
#include <gtest/gtest.h>

#include "services/uWinsock.win32.h"

#include <string>

#include "core/uPlanner.h"
#include "items/events/uEventPingStops.h"
#include "items/events/uEventPort.h"
#include "support/FakeItems.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// Plans one event of the type with the settings and one fake action, as the main window would.
template <typename TEvent>
void PlanEvent(TZePlanner& planner, std::string settings) {
  // The planner calls this at its start, after PlanEvent has returned. The settings are therefore
  // captured by value, while the planner is held by reference and has to outlive the handler it
  // owns.
  planner.OnBeforeStart = [&planner, settings] {
    planner.Clear();
    TZeEvents events;
    events.push_back(TZeEventObject::Create<TEvent>());
    events.back()->SetSettingsString(settings);
    planner.SetEvents(std::move(events));
    TZeActions actions;
    actions.push_back(TZeActionObject::Create<TFakeAction>());
    actions.back()->SetSettingsString("NAME=action;");
    planner.SetActions(std::move(actions));
  };
}

// A loopback port that nothing listens on: bound, never listened on, so no other program takes it.
class TClosedPort {
public:
  // Binding to port 0 lets the system pick a free port, and getsockname reads back which one. If
  // either call fails, FPort stays 0, which the test rules out before it uses the port.
  TClosedPort() {
    FSocket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof(local);
    if (bind(FSocket, reinterpret_cast<sockaddr*>(&local), size) == 0 &&
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&local), &size) == 0)
      FPort = ntohs(local.sin_port);
  }
  ~TClosedPort() { closesocket(FSocket); }
  uint16_t Port() const { return FPort; }

private:
  // Declared before the socket and its use: the session is open when the constructor's body calls
  // socket, and it ends only after the destructor's body has closed the socket.
  TWinsockSession FWinsock;
  SOCKET FSocket = INVALID_SOCKET;
  uint16_t FPort = 0;
};

TEST(Win32ProbeEvents, PingOfLoopbackKeepsAnsweringAndTriggersThePlanner) {
  TFakeJournal journal;
  TZePlanner planner;
  PlanEvent<TZeEventPingStops>(planner, "ADDRESS=127.0.0.1;TRIGGERTYPE=2;TRIGGERPERIOD=2;PINGINTERVAL=1;");
  bool finished = false;
  planner.OnFinished = [&] { finished = true; };
  std::string status;
  planner.Start(0);
  // The finish ends this wait too, so a plan that completes between two looks at the status does
  // not leave the loop pumping for a text that is gone.
  ASSERT_TRUE(PumpUntil([&] {
    status = planner.GetEventStatus(0);
    return status.rfind("Responding for ", 0) == 0 || finished;
  })) << status;
  EXPECT_EQ(planner.GetEventDescription(0), "Host \"127.0.0.1\" responding for 2 seconds, ping interval 1 seconds");
  ASSERT_TRUE(PumpUntil([&] { return finished; }));
  EXPECT_EQ(journal.Lines.size(), 1u);
  EXPECT_TRUE(planner.Events()[0]->Triggered());
  // Once the plan has finished the status is empty, though the event's flag stays up.
  EXPECT_EQ(planner.GetEventStatus(0), "");
}

TEST(Win32ProbeEvents, ClosedLoopbackPortTriggersAfterItsCount) {
  TClosedPort closed;
  ASSERT_NE(closed.Port(), 0);
  TFakeJournal journal;
  TZePlanner planner;
  // The count of 2 with tests a second apart leaves a spell in which "Trigger 1/2." can be seen
  // before the plan finishes.
  PlanEvent<TZeEventPort>(planner, "HOST=127.0.0.1;PORT=" + std::to_string(closed.Port()) +
                                       ";CHECKINTERVAL=1;CONNECTTIMEOUT=2;TRIGGERCOUNT=2;TRIGGERTYPE=1;");
  bool finished = false;
  planner.OnFinished = [&] { finished = true; };
  planner.Start(0);
  std::string status;
  ASSERT_TRUE(PumpUntil([&] {
    status = planner.GetEventStatus(0);
    return status.find("Trigger 1/2.") != std::string::npos || finished;
  })) << status;
  // Searching backwards from position 0 can match only at the very start, so this tests the prefix
  // and leaves the number of seconds open.
  EXPECT_EQ(status.rfind("Port is closed, checked ", 0), 0u) << status;
  ASSERT_TRUE(PumpUntil([&] { return finished; }));
  // A single line in the journal shows that the action ran once, although the port stays closed.
  EXPECT_EQ(journal.Lines.size(), 1u);
}

}  // namespace
