// The lid event on the real planner: a lid broadcast posted to every top-level window of the
// program, as Windows posts it, runs the planner's actions.
#include <gtest/gtest.h>

#include "core/uPlanner.h"
#include "items/events/uEventLid.h"
#include "lib/WinApi.win32.h"
#include "support/FakeItems.h"
#include "support/Win32TestLoop.win32.h"

namespace {

BOOL CALLBACK PostToThreadWindow(HWND window, LPARAM lParam) {
  PostMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, lParam);
  return TRUE;
}

void BroadcastLid(const POWERBROADCAST_SETTING& setting) {
  EnumThreadWindows(GetCurrentThreadId(), PostToThreadWindow, reinterpret_cast<LPARAM>(&setting));
}

TEST(Win32Lid, AClosingLidRunsThePlannersActions) {
  TFakeJournal journal;
  TZePlanner planner;
  planner.OnBeforeStart = [&planner] {
    planner.Clear();
    TZeEvents events;
    events.push_back(TZeEventObject::Create<TZeEventLid>());
    events.back()->SetSettingsString("CLOSES=True;");
    planner.SetEvents(std::move(events));
    TZeActions actions;
    actions.push_back(TZeActionObject::Create<TFakeAction>());
    actions.back()->SetSettingsString("NAME=lid;");
    planner.SetActions(std::move(actions));
  };
  bool finished = false;
  planner.OnFinished = [&] { finished = true; };
  planner.Start(0);
  ASSERT_EQ(planner.GetEventStatus(0), "Waiting");

  POWERBROADCAST_SETTING opened{GUID_LIDSWITCH_STATE_CHANGE, 1, {1}};
  BroadcastLid(opened);
  // The opening is handled (the event stays unmet) before the closing is sent.
  uint64_t until = MessageLoop().TickCount64() + 300;
  PumpUntil([&] { return MessageLoop().TickCount64() >= until; });
  EXPECT_FALSE(planner.Events()[0]->Triggered());
  EXPECT_TRUE(journal.Lines.empty());

  POWERBROADCAST_SETTING closed{GUID_LIDSWITCH_STATE_CHANGE, 1, {0}};
  BroadcastLid(closed);
  ASSERT_TRUE(PumpUntil([&] { return finished; }));
  ASSERT_EQ(journal.Lines.size(), 1u);
  EXPECT_EQ(journal.Lines[0].substr(0, journal.Lines[0].find('@')), "lid");
  EXPECT_TRUE(planner.Events()[0]->Triggered());
}

}  // namespace
