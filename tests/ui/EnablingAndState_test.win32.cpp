// Disabled containers grey the tool buttons inside them, and a form's state set by code is
// reported like one the user chose.
#include <gtest/gtest.h>

#include "UiTestSupport.win32.h"
#include "ui/StdCtrls.win32.h"
#include "ui/ToolBars.win32.h"

namespace {

// The button is lit only while both its panel and its action are enabled; either one is enough to
// grey it.
TEST(EnablingAndState, ToolButtonsFollowTheirContainerAndTheirAction) {
  Application().Initialize();
  TForm form;
  form.Create({.Name = "TForm_Enabling", .Caption = "Enabling", .ClientWidth = 300, .ClientHeight = 200});
  TPanel panel;
  panel.Create({.Parent = &form, .Name = "Panel_Controls"});
  TToolBar bar;
  bar.Create({.Parent = &panel, .Name = "ToolBar_Items"});
  TAction action;
  action.Create({.Name = "Action_Go", .Caption = "Go"});
  bar.AddButton({.Name = "ToolButton_Go", .Action = &action});
  // Reads the state from the native tool bar, by command id 1, which is the first button's.
  auto enabled = [&] { return (SendMessageW(bar.Handle(), TB_GETSTATE, 1, 0) & TBSTATE_ENABLED) != 0; };
  struct {
    bool panel, action, shown;
  } cases[] = {
      {true, true, true}, {false, true, false}, {false, false, false}, {true, false, false}, {true, true, true}};
  // The cases share one panel and one action, so their order counts: from the third to the fourth
  // the panel is enabled while the action stays disabled, and the button must not light up with
  // it.
  for (const auto& c : cases) {
    panel.SetEnabled(c.panel);
    action.SetEnabled(c.action);
    EXPECT_EQ(enabled(), c.shown) << c.panel << c.action;
  }
}

TEST(EnablingAndState, AStateSetByCodeIsReported) {
  Application().Initialize();
  TForm form;
  form.Create({.Name = "TForm_State", .Caption = "State", .ClientWidth = 300, .ClientHeight = 200});
  std::vector<TWindowState> seen;
  // The state is read inside the handler, so it must already be the new one when the event comes.
  // The first Show() adds no entry.
  form.OnWindowStateChange = [&] { seen.push_back(form.WindowState()); };
  form.Show();
  form.SetWindowState(TWindowState::Maximized);
  form.SetWindowState(TWindowState::Minimized);
  form.SetWindowState(TWindowState::Normal);
  EXPECT_EQ(seen, (std::vector<TWindowState>{TWindowState::Maximized, TWindowState::Minimized, TWindowState::Normal}));

  // Hidden while maximised, it comes back as asked.
  form.SetWindowState(TWindowState::Maximized);
  form.Hide();
  // Set while the form is hidden, the state has to be kept for the next Show() without making the
  // window visible.
  form.SetWindowState(TWindowState::Normal);
  form.Show();
  EXPECT_FALSE(IsZoomed(form.Handle()));
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

}  // namespace
