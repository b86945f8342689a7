/*
 * Edits which window title to watch for, whether opening or closing counts, and the seconds
 * between checks. The constructor builds the controls and binds them to the settings record, which
 * the base class loads and saves. Dropping down the title box lists the windows visible at that
 * moment, while the box also accepts free text such as a pattern.
 */
#include "app/frames/EventWindowForm.win32.h"

#include "services/uWindowTools.h"

TForm_EventWindow::TForm_EventWindow() : TConfigFrame(ClassName) {
  Label_Title.Create({.Parent = this, .Name = "Label_Title", .Caption = "Title of the window:"});
  ComboBox_Titles.Create({.Parent = this, .Name = "ComboBox_Titles", .Editable = true, .DropDownCount = 10});
  ComboBox_Titles.OnDropDown = [this] { ComboBox_TitlesDropDown(); };
  Label_HintWildcards.Create(
      {.Parent = this, .Name = "Label_HintWildcards", .Caption = "Hint: You can use wildcards: *, ?, []"});
  Label_Trigger.Create({.Parent = this, .Name = "Label_Trigger", .Caption = "Trigger when:"});
  RB_Opens.Create({.Parent = this, .Group = &Group_Trigger, .Name = "RB_Opens", .Caption = "Opens", .Checked = true});
  RB_Closes.Create({.Parent = this, .Group = &Group_Trigger, .Name = "RB_Closes", .Caption = "Closes"});
  Label_CheckInterval.Create({.Parent = this, .Name = "Label_CheckInterval", .Caption = "Check every:"});
  SpinEdit_CheckInterval.Create(
      {.Parent = this, .Name = "SpinEdit_CheckInterval", .MinValue = 1, .MaxValue = 86400, .Value = 5});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "(seconds)"});
  FGrid.Add(Label_Trigger, 0, 0).Add(RB_Opens, 0, 1).Add(RB_Closes, 0, 2);
  FGrid.Add(Label_CheckInterval, 1, 0).Add(SpinEdit_CheckInterval, 1, 1).Add(Label_Seconds, 1, 2);
  FLayout.Add(Label_Title).Add(ComboBox_Titles).Add(Label_HintWildcards).AddSpace(4);
  FLayout.Add(FGrid, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  // Only the text of the box is stored. The handle kept with a listed line does not enter the
  // record, so the setting refers to a title and not to one particular window.
  Fields.Add(&TConfig::Title, ComboBox_Titles);
  Fields.Add(&TConfig::Interval, SpinEdit_CheckInterval);
  // Opens is the first button and maps to true, Closes maps to false.
  Fields.Add(&TConfig::Opens, Group_Trigger, std::vector<bool>{true, false}, 0);
}

void TForm_EventWindow::ComboBox_TitlesDropDown() {
  TWindowList windows;
  ListVisibleWindows(windows);
  // Old lines go first, or each drop-down would add the windows to the list again.
  ComboBox_Titles.ClearItems();
  for (const TWindowEntry& window : windows) ComboBox_Titles.Add(window.Title, static_cast<int64_t>(window.Handle));
}
