// The program's own types: the one place where their fixed order is written out (presets and the
// items dialog rely on it), and what every registered type gives when it is made.
#include "items/uItemTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "support/SimulatedLoop.h"

namespace {

// Every event type of the program, in the order the items dialog offers them.
const std::vector<std::string> kEventTypeOrder = {
    "Countdown",     "OnTime",       "Weekly",        "WinampStops", "CPUUsage",  "NetworkUsage",
    "HardDiskUsage", "UserInactive", "Battery",       "Window",      "Process",   "ProgramOutput",
    "PingStops",     "Port",         "FileSizeLimit", "Lid",         "FullScreen"};

// Every action type of the program, in the order the items dialog offers them.
const std::vector<std::string> kActionTypeOrder = {
    "Shutdown",    "Reboot",     "Logoff",      "Lock",        "Sleep",     "Hibernate", "Monitor",
    "ScreenSaver", "Screenshot", "Volume",      "HangUp",      "Alarm",     "Message",   "PlaySound",
    "RunProgram",  "OpenFile",   "CloseWindow", "KillProcess", "Utilities", "RunPreset"};

TEST(EventTypes, TheProgramsTypesKeepTheirOrderAndStartFresh) {
  TSimulatedLoop loop;
  RegisterEventTypes();
  RegisterEventTypes();  // empties the list first
  std::vector<std::string> ids;
  for (const auto& prototype : EventTypes) ids.push_back(prototype->ID());
  EXPECT_EQ(ids, kEventTypeOrder);
  for (const auto& prototype : EventTypes) {
    SCOPED_TRACE(prototype->ID());
    std::unique_ptr<TZeEventObject> event = CreateEventByID(prototype->ID());
    EXPECT_FALSE(event->Name().empty());
    EXPECT_FALSE(event->Active());
    EXPECT_FALSE(event->Triggered());
    EXPECT_FALSE(event->Timer().Enabled());
    EXPECT_EQ(event->Timer().Interval(), 1000u);
    EXPECT_EQ(event->Clone(true)->GetSettingsString(), event->GetSettingsString());
  }
  FreeEventList(EventTypes);
  EXPECT_TRUE(EventTypes.empty());
}

TEST(ActionTypes, TheProgramsTypesKeepTheirOrderAndStartFresh) {
  RegisterActionTypes();
  RegisterActionTypes();  // empties the list first
  std::vector<std::string> ids;
  for (const auto& prototype : ActionTypes) ids.push_back(prototype->ID());
  EXPECT_EQ(ids, kActionTypeOrder);
  for (const auto& prototype : ActionTypes) {
    SCOPED_TRACE(prototype->ID());
    std::unique_ptr<TZeActionObject> action = CreateActionByID(prototype->ID());
    EXPECT_FALSE(action->Name().empty());
    EXPECT_EQ(action->Status(), asNone);
    std::unique_ptr<TZeActionObject> copy = action->Clone(true);
    EXPECT_EQ(copy->GetSettingsString(), action->GetSettingsString());
    EXPECT_EQ(copy->Terminal(), action->Terminal());
  }
  FreeActionList(ActionTypes);
  EXPECT_TRUE(ActionTypes.empty());
}

}  // namespace
