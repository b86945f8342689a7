/*
 * Checks that an action type is found by its ID and that an action made from an ID is a new object
 * holding the type's defaults.
 */
#include "core/uActionRegistry.h"

#include <gtest/gtest.h>

#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

class ActionRegistryTest : public testing::Test {
protected:
  TSimulatedLoop Loop;  // the fake registry holds events too
  TFakeRegistry Registry;
};

TEST_F(ActionRegistryTest, TypesAreFoundByIDIgnoringCase) {
  // Lookup ignores case but trims nothing, so the ID with a trailing blank gives -1.
  const std::pair<const char*, int> cases[] = {
      {"FakeAction", 0}, {"FAKEACTION", 0}, {"fakerunpreset", 1}, {"FakeRunPreset ", -1}, {"", -1},
  };
  for (const auto& [id, index] : cases) {
    EXPECT_EQ(IndexOfActionType(id), index) << id;
    EXPECT_EQ(FindActionType(id), index < 0 ? nullptr : ActionTypes[index].get()) << id;
  }
}

TEST_F(ActionRegistryTest, CreateActionByIDGivesANewActionWithTheTypesDefaults) {
  // Changing the registered object first shows that a created action does not inherit its current
  // settings.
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

}  // namespace
