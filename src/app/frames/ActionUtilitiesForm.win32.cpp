/*
 * Builds three radio buttons in one group with a seconds box under the last, and binds the group
 * and the box to the action's config. Both are bound separately, so the seconds are a setting of
 * their own whichever button is selected.
 */
#include "app/frames/ActionUtilitiesForm.win32.h"

TForm_ActionUtilities::TForm_ActionUtilities() : TConfigFrame(ClassName) {
  RB_CloseApplication.Create(
      {.Parent = this, .Group = &Group_Action, .Name = "RB_CloseApplication", .Caption = "Close application"});
  RB_RestartEvents.Create(
      {.Parent = this, .Group = &Group_Action, .Name = "RB_RestartEvents", .Caption = "Restart events"});
  RB_Pause.Create(
      {.Parent = this, .Group = &Group_Action, .Name = "RB_Pause", .Caption = "Pause execution:", .Checked = true});
  // The range runs from one second to a day: 24 * 60 * 60 = 86400.
  SpinEdit_PauseSeconds.Create({.Parent = this, .Name = "SpinEdit_PauseSeconds", .MinValue = 1, .MaxValue = 86400});
  Label_PauseSeconds.Create({.Parent = this, .Name = "Label_PauseSeconds", .Caption = "(seconds)"});
  // The leading space indents the seconds under the pause button they belong to.
  FPauseRow.AddSpace(18).Add(SpinEdit_PauseSeconds).Add(Label_PauseSeconds, {.Align = TAlign::Center});
  FLayout.Add(RB_CloseApplication).Add(RB_RestartEvents).Add(RB_Pause).Add(FPauseRow, {.Align = TAlign::Start});
  SetLayout(&FLayout);
  Fields.Add(&TConfig::PauseSeconds, SpinEdit_PauseSeconds);
  // A stored action that no button stands for leaves them all unselected.
  Fields.Add(&TConfig::Action, Group_Action, {uaCloseApplication, uaRestartEvents, uaPause}, -1);
}
