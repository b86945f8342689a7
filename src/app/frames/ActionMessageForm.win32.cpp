#include "app/frames/ActionMessageForm.win32.h"

TForm_ActionMessage::TForm_ActionMessage() : TConfigFrame(ClassName) {
  Label_Message.Create({.Parent = this, .Name = "Label_Message", .Caption = "Message:"});
  Memo_Message.Create({.Parent = this, .Name = "Memo_Message", .Multiline = true});
  Memo_Message.OnKeyDown = [this](TShortCut key) { return Memo_MessageKeyDown(key); };
  Label_Timeout.Create({.Parent = this, .Name = "Label_Timeout", .Caption = "Goes on by itself after:"});
  SpinEdit_Minutes.Create({.Parent = this, .Name = "SpinEdit_Minutes", .MaxValue = 9999});
  Label_Minutes.Create({.Parent = this, .Name = "Label_Minutes", .Caption = "mins"});
  SpinEdit_Seconds.Create({.Parent = this, .Name = "SpinEdit_Seconds", .MaxValue = 9999});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "secs"});
  const struct {
    TCheckBox& Box;
    const char *Name, *Caption;
    bool TConfig::*Field;
  } options[] = {
      {CB_DisableCancel, "CB_DisableCancel", "Disable \"Cancel\" button", &TConfig::DisableCancel},
      {CB_DisableRestart, "CB_DisableRestart", "Disable \"Restart\" button", &TConfig::DisableRestart},
      {CB_DisableExit, "CB_DisableExit", "Disable \"Exit\" button", &TConfig::DisableExit},
      {CB_MinimizeAllWindows, "CB_MinimizeAllWindows", "Minimize All", &TConfig::MinimizeAllWindows},
      {CB_StayOnTop, "CB_StayOnTop", "Always on top", &TConfig::StayOnTop},
  };
  // How long the message waits for an answer before the actions go on without one.
  FTimeRow.Add(Label_Timeout, {.Align = TAlign::Center});
  FTimeRow.Add(SpinEdit_Minutes).Add(Label_Minutes, {.Align = TAlign::Center}).AddSpace(4);
  FTimeRow.Add(SpinEdit_Seconds).Add(Label_Seconds, {.Align = TAlign::Center});
  FLayout.Add(Label_Message).Add(Memo_Message, {.Stretch = 1}).Add(FTimeRow, {.Align = TAlign::Start});
  Fields.Add(&TConfig::Text, Memo_Message);
  Fields.Add<int32_t>(
      &TConfig::Seconds,
      [this](int32_t seconds) {
        SpinEdit_Minutes.SetValue(seconds / 60);
        SpinEdit_Seconds.SetValue(seconds % 60);
      },
      [this] {
        int32_t seconds = SpinEdit_Minutes.Value() * 60 + SpinEdit_Seconds.Value();
        return seconds < 1 ? 1 : seconds;
      });
  for (const auto& option : options) {
    option.Box.Create({.Parent = this, .Name = option.Name, .Caption = option.Caption});
    FLayout.Add(option.Box);
    Fields.Add(option.Field, option.Box);
  }
  SetLayout(&FLayout);
}

bool TForm_ActionMessage::Memo_MessageKeyDown(TShortCut key) {
  if (key != ShortCut('A', scCtrl)) return false;
  Memo_Message.SelectAll();
  return true;
}
