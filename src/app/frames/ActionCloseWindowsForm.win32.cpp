#include "app/frames/ActionCloseWindowsForm.win32.h"

#include "services/uWindowTools.h"

TForm_ActionCloseWindow::TForm_ActionCloseWindow() : TConfigFrame(ClassName) {
  Label_WindowTitle.Create({.Parent = this, .Name = "Label_WindowTitle", .Caption = "Title of the window:"});
  ComboBox_WindowTitle.Create({.Parent = this, .Name = "ComboBox_WindowTitle", .Editable = true, .DropDownCount = 10});
  ComboBox_WindowTitle.OnDropDown = [this] { ComboBox_WindowTitleDropDown(); };
  Label_HintWildcards.Create(
      {.Parent = this, .Name = "Label_HintWildcards", .Caption = "Hint: You can use wildcards: *, ?, []"});
  RB_MethodClose.Create({.Parent = this,
                         .Group = &Group_Method,
                         .Name = "RB_MethodClose",
                         .Caption = "Send CLOSE message (recommended)",
                         .Checked = true});
  RB_MethodQuit.Create({.Parent = this,
                        .Group = &Group_Method,
                        .Name = "RB_MethodQuit",
                        .Caption = "Send QUIT message (for advanced users)"});
  RB_MethodKill.Create({.Parent = this,
                        .Group = &Group_Method,
                        .Name = "RB_MethodKill",
                        .Caption = "Kill window process (for advanced users)"});
  FLayout.Add(Label_WindowTitle).Add(ComboBox_WindowTitle).Add(Label_HintWildcards).AddSpace(4);
  FLayout.Add(RB_MethodClose).Add(RB_MethodQuit).Add(RB_MethodKill);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::WindowTitle, ComboBox_WindowTitle);
  using enum TCloseWindowMethod;
  Fields.Add(&TConfig::Method, Group_Method, {cwmClose, cwmQuit, cwmKill}, 0);
}

void TForm_ActionCloseWindow::ComboBox_WindowTitleDropDown() {
  TWindowList windows;
  ListVisibleWindows(windows);
  ComboBox_WindowTitle.ClearItems();
  // Keeps the handle as a number beside each title; equal titles are not merged here.
  for (const TWindowEntry& window : windows)
    ComboBox_WindowTitle.Add(window.Title, static_cast<int64_t>(window.Handle));
}
