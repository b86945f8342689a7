/*
 * Checks the global list ActionTypes, which holds one prototype for each action type, and the
 * functions that search it and create actions by ID. The fixture's tests work on fake types that
 * TFakeRegistry puts into the list. The last test registers the program's own types instead and
 * empties the list when it is done.
 */
#include "core/uActionRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

// Every action type of the program, in the order the items dialog offers them.
const std::vector<std::string> kActionTypeOrder = {
    "Shutdown",    "Reboot",     "Logoff",      "Lock",        "Sleep",     "Hibernate", "Monitor",
    "ScreenSaver", "Screenshot", "Volume",      "HangUp",      "Alarm",     "Message",   "PlaySound",
    "RunProgram",  "OpenFile",   "CloseWindow", "KillProcess", "Utilities", "RunPreset"};

class ActionRegistryTest : public testing::Test {
protected:
  TSimulatedLoop Loop;  // the fake registry holds events too
  TFakeRegistry Registry;
};

TEST_F(ActionRegistryTest, TypesAreFoundByIDIgnoringCase) {
  const std::pair<const char*, int> cases[] = {
      {"FakeAction", 0}, {"FAKEACTION", 0}, {"fakerunpreset", 1}, {"FakeRunPreset ", -1}, {"", -1},
  };
  // Case is ignored but a space at the end is not. An ID that is not found gives -1 from one
  // function and null from the other.
  for (const auto& [id, index] : cases) {
    EXPECT_EQ(IndexOfActionType(id), index) << id;
    EXPECT_EQ(FindActionType(id), index < 0 ? nullptr : ActionTypes[index].get()) << id;
  }
}

TEST_F(ActionRegistryTest, CreateActionByIDGivesANewActionWithTheTypesDefaults) {
  // The prototype is changed first, so an action copied from it would carry "Night" and the
  // terminal flag. The new action must have the defaults of its type.
  FindActionType("FakeRunPreset")->SetSettingsString("PRESET=Night;TERMINAL=1;");
  std::unique_ptr<TZeActionObject> action = CreateActionByID("fakerunpreset");
  ASSERT_NE(action, nullptr);
  EXPECT_NE(action.get(), ActionTypes[1].get());
  auto* preset = dynamic_cast<TFakePresetAction*>(action.get());
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->RequestedPresetName(), "");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(CreateActionByID("Unknown"), nullptr);
}

TEST(ActionTypes, TheProgramsTypesKeepTheirOrderAndStartFresh) {
  RegisterActionTypes();
  RegisterActionTypes();  // empties the list first
  auto position = kActionTypeOrder.begin();
  for (const auto& prototype : ActionTypes) {
    // The search goes on just behind the last hit, so the registered types may leave out some of
    // the list but not swap or repeat any. Shutdown followed by Lock passes; Lock followed by
    // Shutdown runs to the end and fails.
    position = std::find(position, kActionTypeOrder.end(), prototype->ID());
    ASSERT_NE(position, kActionTypeOrder.end()) << prototype->ID() << " is unknown, twice or out of order";
    ++position;
  }
  for (const auto& prototype : ActionTypes) {
    SCOPED_TRACE(prototype->ID());
    std::unique_ptr<TZeActionObject> action = CreateActionByID(prototype->ID());
    EXPECT_FALSE(action->Name().empty());
    EXPECT_EQ(action->Status(), asNone);
    std::unique_ptr<TZeActionObject> copy = action->Clone(true);
    EXPECT_EQ(copy->GetSettingsString(), action->GetSettingsString());
    EXPECT_EQ(copy->Terminal(), action->Terminal());
  }
  // The list is global, so it is emptied for the tests that follow.
  FreeActionList(ActionTypes);
  EXPECT_TRUE(ActionTypes.empty());
}

}  // namespace
