/*
 * Checks how an action object turns the outcome of a run into a status, a status text and a
 * request, and how its settings string is read, copied and rejected. The cases create fake
 * actions, steer them with keys such as FAIL, RAISE and REQUEST, and read the results back from
 * the object. No planner or message loop takes part, so Run is called directly.
 */
#include "core/uPlannerActions.h"

#include <gtest/gtest.h>

#include "support/FakeItems.h"

namespace {

std::unique_ptr<TFakeAction> NewAction(const std::string& settings) {
  auto action = TZeActionObject::Create<TFakeAction>();
  action->SetSettingsString(settings);
  return action;
}

TEST(Action, NewActionHasNoStatusAndItsNamesAndDefaults) {
  auto action = TZeActionObject::Create<TFakeAction>();
  EXPECT_EQ(action->Status(), asNone);
  EXPECT_EQ(action->GetStatusText(), "");
  EXPECT_EQ(action->ID(), "FakeAction");
  EXPECT_EQ(action->Name(), "Fake Action");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->ActionName, "action");
}

TEST(Action, RunTurnsTheOutcomeIntoAStatus) {
  struct Case {
    const char* settings;
    bool result;
    TActionStatus status;
    const char* text;
    TActionRequest request;
  };
  // FAIL=1 gives the bare "Error", while a RAISE text follows it as details. The last row both
  // raises and asks for request 2, so a request must reach the caller even when the action fails.
  const Case cases[] = {
      {"", true, asFinished, "Finished", arNone},
      {"FAIL=1;", false, asError, "Error", arNone},
      {"RAISE=Access denied;", false, asError, "Error: Access denied", arNone},
      {"REQUEST=3;", true, asFinished, "Finished", arCloseApplication},
      {"REQUEST=2;RAISE=Gone;", false, asError, "Error: Gone", arRestartPlanner},
  };
  for (const Case& c : cases) {
    auto action = NewAction(c.settings);
    // Run has to drop old details: if it kept them, the "FAIL=1;" row would read "Error: left from
    // an earlier run".
    action->SetStatus(asError, "left from an earlier run");
    TActionRequest request = arNone;
    EXPECT_EQ(action->Run(request), c.result) << c.settings;
    EXPECT_EQ(action->Status(), c.status) << c.settings;
    EXPECT_EQ(action->GetStatusText(), c.text) << c.settings;
    EXPECT_EQ(request, c.request) << c.settings;
  }
}

TEST(Action, RunWithoutARequestIgnoresIt) {
  auto action = NewAction("REQUEST=1;");
  EXPECT_TRUE(action->Run());
  EXPECT_EQ(action->GetStatusText(), "Finished");
}

TEST(Action, StatusTexts) {
  auto action = NewAction("");
  action->SetStatus(asStarted, "");
  EXPECT_EQ(action->GetStatusText(), "Started");
  action->SetStatus(asError, "Failed to load preset");
  EXPECT_EQ(action->GetStatusText(), "Error: Failed to load preset");
  action->ResetStatus();
  EXPECT_EQ(action->Status(), asNone);
  EXPECT_EQ(action->StatusDetails(), "");
}

TEST(Action, CloneCopiesSettingsAndTheTerminalFlagButNotTheStatus) {
  auto source = TZeActionObject::Create<TFakePresetAction>();
  source->SetSettingsString("NAME=last;TERMINAL=True;PRESET=Night;");
  // The run gives the source a status, so asNone on the copy shows that the status stays behind.
  source->Run();
  std::unique_ptr<TZeActionObject> copy = source->Clone(true);
  auto* preset = dynamic_cast<TFakePresetAction*>(copy.get());
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->RequestedPresetName(), "Night");
  EXPECT_TRUE(copy->Terminal());
  EXPECT_EQ(copy->Status(), asNone);
  EXPECT_EQ(copy->GetSettingsString(), source->GetSettingsString());
  std::unique_ptr<TZeActionObject> plain = source->Clone(false);
  EXPECT_FALSE(plain->Terminal());
  EXPECT_EQ(plain->GetSettingsString(), TZeActionObject::Create<TFakePresetAction>()->GetSettingsString());
}

TEST(Action, MalformedSettingsChangeNothing) {
  auto action = NewAction("NAME=kept;TERMINAL=1;");
  // The valid NAME=lost stands before the bad escape %zz, so a parser that assigned each key as it
  // went would already have overwritten "kept".
  EXPECT_THROW(action->SetSettingsString("NAME=lost;K=%zz;"), Exception);
  EXPECT_EQ(action->ActionName, "kept");
  EXPECT_TRUE(action->Terminal());
}

}  // namespace
