// What the event frames do beyond their field tables: the battery frame's enabling rules and the
// user-inactivity frame's engine list.
#include <gtest/gtest.h>

#include <memory>

#include "app/frames/EventBatteryForm.win32.h"
#include "app/frames/EventUserInactiveForm.win32.h"
#include "ui/Application.win32.h"

namespace {

// The frames are locals of the tests and Host is a member, so each frame ends before its host. The
// tests also detach it first with SetHost(nullptr).
class EventFramesTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
  }
  TForm Host;
};

TEST_F(EventFramesTest, EachBatteryConditionsOptionsAreUsableOnlyWhileItsBoxIsTicked) {
  TForm_EventBattery frame;
  frame.SetHost(&Host);
  const struct {
    const char* Settings;
    // Level is expected of the Above and Below buttons, Supply of Online and Offline. The empty
    // string shows that both conditions are off by default.
    bool Level, Supply;
  } cases[] = {
      {"CHECKBATTERYLEVEL=False;CHECKPOWERSUPPLYSTATE=True;", false, true},
      {"CHECKBATTERYLEVEL=True;CHECKPOWERSUPPLYSTATE=False;", true, false},
      {"CHECKBATTERYLEVEL=True;CHECKPOWERSUPPLYSTATE=True;", true, true},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = TZeEventObject::Create<TZeEventBattery>();
    event->SetSettingsString(c.Settings);
    // The same frame is loaded again for each case, so the rule has to switch the buttons off as
    // well as on.
    frame.LoadFrom(event.get());
    EXPECT_EQ(frame.RadioButton_Above.EffectivelyEnabled(), c.Level);
    EXPECT_EQ(frame.RadioButton_Below.EffectivelyEnabled(), c.Level);
    // The percentage box is outside the rule and stays usable while its condition is unticked.
    EXPECT_TRUE(frame.SpinEdit_BatteryLevel.EffectivelyEnabled());
    EXPECT_EQ(frame.RadioButton_Online.EffectivelyEnabled(), c.Supply);
    EXPECT_EQ(frame.RadioButton_Offline.EffectivelyEnabled(), c.Supply);
  }
  // The last case left the box unticked; ticking it applies the rule without a load.
  frame.CheckBox_BatteryLevel.SetChecked(true);
  EXPECT_TRUE(frame.RadioButton_Above.EffectivelyEnabled());
  frame.SetHost(nullptr);
}

TEST_F(EventFramesTest, TheInactivityFrameListsTheEnginesAndKeepsAnUnknownOneWhileUntouched) {
  TForm_EventUserInactive frame;
  frame.SetHost(&Host);
  ASSERT_EQ(frame.ComboBox_Method.Count(), 3);
  EXPECT_EQ(frame.ComboBox_Method.ItemText(0), "Last Input Event");
  EXPECT_EQ(frame.ComboBox_Method.ItemText(1), "Low Level Hook");
  EXPECT_EQ(frame.ComboBox_Method.ItemText(2), "Injection Hook");
  EXPECT_EQ(frame.ComboBox_Method.ItemIndex(), 0);

  auto event = TZeEventObject::Create<TZeEventUserInactive>();
  event->SetSettingsString("TIME=0:00:30;METHOD=7;");
  frame.LoadFrom(event.get());
  // No line stands for METHOD=7, so nothing is selected.
  EXPECT_EQ(frame.ComboBox_Method.ItemIndex(), -1);
  auto saved = TZeEventObject::Create<TZeEventUserInactive>();
  // The target is a new item, so the 7 can only come from what the frame remembered at LoadFrom.
  frame.SaveTo(saved.get());
  EXPECT_EQ(saved->GetSettingsString(), "TIME=0:00:30;METHOD=7;TRIGGERONACTIVITY=False;");
  frame.ComboBox_Method.SetItemIndex(1);
  frame.SaveTo(saved.get());
  EXPECT_EQ(saved->GetSettingsString(), "TIME=0:00:30;METHOD=1;TRIGGERONACTIVITY=False;");
  frame.SetHost(nullptr);
}

}  // namespace
