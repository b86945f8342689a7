// The monitor, screen-saver, volume and hang-up actions on the fake operations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "items/actions/uActionHangUp.h"
#include "items/actions/uActionMonitor.h"
#include "items/actions/uActionScreenSaver.h"
#include "items/actions/uActionVolume.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uProcessUtils.h"
#include "support/ActionFactory.h"
#include "support/FakeDeviceActions.h"
#include "support/SimulatedLoop.h"

// Lets GoogleTest print a call readably when a comparison fails. It stands outside the unnamed
// namespace because argument-dependent lookup would not find it there.
static void PrintTo(const TFakeDisplayPower::TCall& c, std::ostream* out) {
  *out << "{operation " << int(c.Operation) << ", \"" << c.FileName << "\"}";
}

namespace {

using TOperation = TFakeDisplayPower::TOperation;

// Holds the simulated loop and one fake for each kind of device. GoogleTest builds a new fixture
// for every test, so recorded calls and chosen results never carry over from one test to another;
// within a test the loops clear them by hand.
class DeviceActionsTest : public testing::Test {
protected:
  // Declared first, the loop is built before the fakes and destroyed after them.
  TSimulatedLoop Loop;  // the half-second waits run on it
  TFakeDisplayPower Display;
  TFakeMasterMute Mute;
  TFakeDialUpConnections DialUp;
};

// A null Settings stands for a new action that never loaded a string, which is not the same as
// loading an empty one. In the table %5C in the input becomes a backslash that is saved unescaped,
// and a custom path is kept even while USECUSTOM is False.
TEST_F(DeviceActionsTest, NamesDefaultsAndDescriptions) {
  const struct {
    TActionFactory New;
    const char *Settings, *ID, *Name, *Saved, *Description;
  } cases[] = {
      {MakeAction<TZeActionMonitor>(), nullptr, "Monitor", "Monitor", "ACTION=1;", "Turn off"},
      {MakeAction<TZeActionMonitor>(), "ACTION=2;", "Monitor", "Monitor", "ACTION=2;", "Turn on"},
      {MakeAction<TZeActionMonitor>(), "ACTION=3;", "Monitor", "Monitor", "ACTION=3;", ""},
      {MakeAction<TZeActionScreenSaver>(), nullptr, "ScreenSaver", "Screen Saver", "USECUSTOM=False;CUSTOMPATH=;",
       "Use system screen saver"},
      {MakeAction<TZeActionScreenSaver>(), "USECUSTOM=True;CUSTOMPATH=C:%5CBlank.scr;", "ScreenSaver", "Screen Saver",
       "USECUSTOM=True;CUSTOMPATH=C:\\Blank.scr;", "Use custom: C:\\Blank.scr"},
      {MakeAction<TZeActionScreenSaver>(), "CUSTOMPATH=C:%5CBlank.scr;", "ScreenSaver", "Screen Saver",
       "USECUSTOM=False;CUSTOMPATH=C:\\Blank.scr;", "Use system screen saver"},
      {MakeAction<TZeActionVolume>(), nullptr, "Volume", "Volume", "MUTE=True;", "Mute master volume"},
      {MakeAction<TZeActionVolume>(), "MUTE=False;", "Volume", "Volume", "MUTE=False;", "Unmute master volume"},
      {MakeAction<TZeActionHangUp>(), nullptr, "HangUp", "Hang Up", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ID) + " " + (c.Settings ? c.Settings : "(new)"));
    std::unique_ptr<TZeActionObject> action = c.Settings ? LoadAction(c.New, c.Settings) : c.New();
    EXPECT_EQ(action->ID(), c.ID);
    EXPECT_EQ(action->Name(), c.Name);
    EXPECT_FALSE(action->Terminal());
    EXPECT_EQ(action->GetSettingsString(), c.Saved);
    EXPECT_EQ(action->GetDescription(), c.Description);
  }
}

// A monitor action keeps its current value when ACTION is absent, so 2 stays 2 and a new one stays
// at 1. A volume action instead reads an absent MUTE as False, although a new one starts with
// True.
TEST_F(DeviceActionsTest, AbsentKeysKeepTheMonitorActionButUnmute) {
  std::unique_ptr<TZeActionObject> monitor = LoadAction(MakeAction<TZeActionMonitor>(), "ACTION=2;");
  monitor->SetSettingsString("");
  EXPECT_EQ(monitor->GetSettingsString(), "ACTION=2;");
  monitor->SetSettingsString("OTHER=1;");
  EXPECT_EQ(monitor->GetSettingsString(), "ACTION=2;");
  EXPECT_EQ(LoadAction(MakeAction<TZeActionMonitor>(), "")->GetSettingsString(), "ACTION=1;");

  EXPECT_EQ(LoadAction(MakeAction<TZeActionVolume>(), "")->GetSettingsString(), "MUTE=False;");
}

TEST_F(DeviceActionsTest, EachAsksForItsOperationAndItsResultIsTheStatus) {
  const struct {
    TActionFactory New;
    const char* Settings;
    std::vector<TFakeDisplayPower::TCall> Calls;
    uint64_t WaitedBefore;  // milliseconds of the simulated loop before the call
  } cases[] = {
      {MakeAction<TZeActionMonitor>(), "ACTION=1;", {{TOperation::MonitorOff}}, 500},
      {MakeAction<TZeActionMonitor>(), "ACTION=2;", {{TOperation::MonitorOn}}, 0},
      {MakeAction<TZeActionScreenSaver>(), "USECUSTOM=False;CUSTOMPATH=C:%5Cx.scr;", {{TOperation::ScreenSaver}}, 500},
      {MakeAction<TZeActionScreenSaver>(),
       "USECUSTOM=True;CUSTOMPATH=C:%5Cx.scr;",
       {{TOperation::RunFile, "C:\\x.scr"}},
       500},
  };
  for (bool result : {true, false}) {
    Display.Result = result;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Settings) + (result ? " succeeding" : " failing"));
      Display.Calls.clear();
      uint64_t start = Loop.TickCount64(), calledAt = 0;
      Display.WhileCalled = [&] { calledAt = Loop.TickCount64(); };
      std::unique_ptr<TZeActionObject> action = LoadAction(c.New, c.Settings);
      EXPECT_EQ(action->Run(), result);
      EXPECT_EQ(action->Status(), result ? asFinished : asError);
      EXPECT_EQ(Display.Calls, c.Calls);
      EXPECT_EQ(calledAt - start, c.WaitedBefore);
    }
  }
}

// Only 1 and 2 stand for an operation. The values next to them and 255 have to be turned down
// before the display is asked for anything.
TEST_F(DeviceActionsTest, AMonitorActionThatNoButtonStandsForFailsWithoutACall) {
  for (const char* settings : {"ACTION=0;", "ACTION=3;", "ACTION=255;"}) {
    std::unique_ptr<TZeActionObject> action = LoadAction(MakeAction<TZeActionMonitor>(), settings);
    EXPECT_FALSE(action->Run()) << settings;
    EXPECT_EQ(action->Status(), asError);
  }
  EXPECT_TRUE(Display.Calls.empty());
}

TEST_F(DeviceActionsTest, TheCustomScreenSaverPathIsExpandedWhenTheExpanderIsOn) {
  TEnvironmentVariableExpander& expander = GetEnvironmentVariableExpander();
  bool wasEnabled = expander.Enabled();
  // %25 is an escaped percent sign, so the loaded path is %ZENTRIO_UNDEFINED_SCR%Blank.scr. The
  // undefined variable expands to nothing, which leaves Blank.scr.
  std::unique_ptr<TZeActionObject> action =
      LoadAction(MakeAction<TZeActionScreenSaver>(), "USECUSTOM=True;CUSTOMPATH=%25ZENTRIO_UNDEFINED_SCR%25Blank.scr;");
  // The same action is run under both settings of the expander, so the path has to be expanded at
  // each run and not when the settings are loaded.
  for (bool enabled : {true, false}) {
    expander.SetEnabled(enabled);
    Display.Calls.clear();
    EXPECT_TRUE(action->Run());
    ASSERT_EQ(Display.Calls.size(), 1u);
    EXPECT_EQ(Display.Calls[0].FileName, enabled ? "Blank.scr" : "%ZENTRIO_UNDEFINED_SCR%Blank.scr");
  }
  expander.SetEnabled(wasEnabled);
}

TEST_F(DeviceActionsTest, AScreenSaverThatCannotStartEndsInErrorWithTheRunnersMessage) {
  Display.WhileCalled = [] { throw EProcess("Cannot run \"C:\\x.scr\""); };
  std::unique_ptr<TZeActionObject> action =
      LoadAction(MakeAction<TZeActionScreenSaver>(), "USECUSTOM=True;CUSTOMPATH=C:%5Cx.scr;");
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(action->Status(), asError);
  EXPECT_EQ(action->StatusDetails(), "Cannot run \"C:\\x.scr\"");
}

TEST_F(DeviceActionsTest, VolumeMutesOrUnmutesAndFollowsTheResult) {
  for (bool result : {true, false}) {
    Mute.Result = result;
    Mute.Calls.clear();
    std::unique_ptr<TZeActionObject> mute = LoadAction(MakeAction<TZeActionVolume>(), "MUTE=True;");
    // The empty string makes this one unmute, since an absent MUTE reads as False.
    std::unique_ptr<TZeActionObject> unmute = LoadAction(MakeAction<TZeActionVolume>(), "");
    EXPECT_EQ(mute->Run(), result);
    // The two actions are independent: the unmute still reaches the fake after the mute has
    // failed, so two calls are recorded either way.
    EXPECT_EQ(unmute->Run(), result);
    EXPECT_EQ(unmute->Status(), result ? asFinished : asError);
    EXPECT_EQ(Mute.Calls, (std::vector<bool>{true, false}));
  }
  EXPECT_TRUE(Display.Calls.empty());
}

// Eight open connections are the most that can be handled: with nine the enumeration fails,
// nothing is hung up and there is no pause. After a working enumeration there is one pause of
// 1000, even if nothing was open or a hang-up failed.
TEST_F(DeviceActionsTest, HangUpStopsAtTheFirstFailureAndPausesOnlyAfterAnEnumeration) {
  const struct {
    const char* Name;
    std::vector<uintptr_t> Open;
    std::set<uintptr_t> Failing;
    bool EnumerateWorks;
    bool Result;
    // Lists the attempts and not the successes: when 12 fails, the list is 11 and 12, and 13 is
    // never tried.
    std::vector<uintptr_t> HungUp;
    std::vector<uint32_t> Pauses;
  } cases[] = {
      {"none open", {}, {}, true, true, {}, {1000}},
      {"three open", {11, 12, 13}, {}, true, true, {11, 12, 13}, {1000}},
      {"eight open", {1, 2, 3, 4, 5, 6, 7, 8}, {}, true, true, {1, 2, 3, 4, 5, 6, 7, 8}, {1000}},
      {"nine open", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, true, false, {}, {}},
      {"the second fails", {11, 12, 13}, {12}, true, false, {11, 12}, {1000}},
      {"the enumeration fails", {11}, {}, false, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DialUp.Open = c.Open;
    DialUp.Failing = c.Failing;
    DialUp.EnumerateWorks = c.EnumerateWorks;
    // The same fake serves every case, so its records are emptied before the next run.
    DialUp.HungUp.clear();
    DialUp.Pauses.clear();
    std::unique_ptr<TZeActionObject> action = TZeActionObject::Create<TZeActionHangUp>();
    EXPECT_EQ(action->Run(), c.Result);
    EXPECT_EQ(action->Status(), c.Result ? asFinished : asError);
    EXPECT_EQ(DialUp.HungUp, c.HungUp);
    EXPECT_EQ(DialUp.Pauses, c.Pauses);
  }
}

}  // namespace
