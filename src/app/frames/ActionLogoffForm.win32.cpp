#include "app/frames/ActionLogoffForm.win32.h"

TForm_ActionLogoff::TForm_ActionLogoff() : TConfigFrame(ClassName) {
  CheckBox_Force.Create(
      {.Parent = this, .Name = "CheckBox_Force", .Caption = "Force applications to close upon logoff"});
  Label_Note.Create({.Parent = this,
                     .Name = "Label_Note",
                     .Caption = "Note: Force option must be used in order to control computer in a locked state!",
                     .WordWrap = true});
  FLayout.Add(CheckBox_Force).Add(Label_Note);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::Force, CheckBox_Force);
}
