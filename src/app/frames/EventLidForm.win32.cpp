#include "app/frames/EventLidForm.win32.h"

TForm_EventLid::TForm_EventLid() : TConfigFrame(ClassName) {
  Label_Trigger.Create({.Parent = this, .Name = "Label_Trigger", .Caption = "Trigger when lid:"});
  RB_LidOpens.Create({.Parent = this, .Group = &Group_Lid, .Name = "RB_LidOpens", .Caption = "Opens"});
  RB_LidCloses.Create(
      {.Parent = this, .Group = &Group_Lid, .Name = "RB_LidCloses", .Caption = "Closes", .Checked = true});
  Label_WarningWinVersion.Create({.Parent = this,
                                  .Name = "Label_WarningWinVersion",
                                  .Caption = "Note: This event is supported only on Windows Vista and later versions!",
                                  .WordWrap = true});
  if (!(GetPowerEventCapabilities() & pnLidSwitch)) Label_WarningWinVersion.SetTextColor(RGB(255, 0, 0));
  FLayout.Add(Label_Trigger).Add(RB_LidOpens).Add(RB_LidCloses).AddSpace(8).Add(Label_WarningWinVersion).AddStretch();
  SetLayout(&FLayout);
  Fields.Add(&TConfig::Closes, Group_Lid, {false, true}, -1);
}
