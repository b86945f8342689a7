#include "app/frames/EventFullScreenForm.win32.h"

TForm_EventFullScreen::TForm_EventFullScreen() : TConfigFrame(ClassName) {
  Label1.Create({.Parent = this, .Name = "Label1", .Caption = "Trigger when a full screen mode:"});
  RadioButton_Detected.Create({.Parent = this,
                               .Group = &Group_Detected,
                               .Name = "RadioButton_Detected",
                               .Caption = "Detected",
                               .Checked = true});
  RadioButton_NotDetected.Create(
      {.Parent = this, .Group = &Group_Detected, .Name = "RadioButton_NotDetected", .Caption = "Not detected"});
  FLayout.Add(Label1).Add(RadioButton_Detected).Add(RadioButton_NotDetected).AddStretch();
  SetLayout(&FLayout);
  Fields.Add(&TConfig::Detected, Group_Detected, {true, false}, -1);
}
