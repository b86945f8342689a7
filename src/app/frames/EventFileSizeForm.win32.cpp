#include "app/frames/EventFileSizeForm.win32.h"

#include "ui/FileDialogs.win32.h"

TForm_EventFileSize::TForm_EventFileSize() : TConfigFrame(ClassName) {
  Label_File.Create({.Parent = this, .Name = "Label_File", .Caption = "Path to the file:"});
  Edit_File.Create({.Parent = this, .Name = "Edit_File"});
  SB_Select.Create({.Parent = this, .Name = "SB_Select", .Caption = "...", .OnClick = [this] { SB_SelectClick(); }});
  Label_When.Create({.Parent = this, .Name = "Label_When", .Caption = "Trigger when:"});
  auto onChange = [this] { HandleTriggerTypeChange(); };
  RB_WhenAbove.Create({.Parent = this,
                       .Group = &Group_When,
                       .Name = "RB_WhenAbove",
                       .Caption = "Size above:",
                       .Checked = true,
                       .OnChange = onChange});
  RB_WhenBelow.Create(
      {.Parent = this, .Group = &Group_When, .Name = "RB_WhenBelow", .Caption = "Size below:", .OnChange = onChange});
  RB_WhenCreated.Create({.Parent = this,
                         .Group = &Group_When,
                         .Name = "RB_WhenCreated",
                         .Caption = "File is created",
                         .OnChange = onChange});
  RB_WhenNotFound.Create({.Parent = this,
                          .Group = &Group_When,
                          .Name = "RB_WhenNotFound",
                          .Caption = "File no longer exists",
                          .OnChange = onChange});
  SpinEdit_Size.Create({.Parent = this, .Name = "SpinEdit_Size", .MaxValue = 999999});
  Panel_Sizes.Create({.Parent = this, .Name = "Panel_Sizes"});
  RB_SizeBytes.Create(
      {.Parent = &Panel_Sizes, .Group = &Group_Sizes, .Name = "RB_SizeBytes", .Caption = "Bytes", .Checked = true});
  RB_SizeKB.Create({.Parent = &Panel_Sizes, .Group = &Group_Sizes, .Name = "RB_SizeKB", .Caption = "KB"});
  RB_SizeMB.Create({.Parent = &Panel_Sizes, .Group = &Group_Sizes, .Name = "RB_SizeMB", .Caption = "MB"});
  RB_SizeGB.Create({.Parent = &Panel_Sizes, .Group = &Group_Sizes, .Name = "RB_SizeGB", .Caption = "GB"});
  FSizes.Add(RB_SizeBytes).Add(RB_SizeKB).Add(RB_SizeMB).Add(RB_SizeGB);
  Panel_Sizes.SetLayout(&FSizes);

  FPathRow.Add(Edit_File, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_Select);
  // One size for both size conditions: the number and its unit stand beside the pair of them.
  FSizeConditions.Add(RB_WhenAbove, {.Align = TAlign::Start}).Add(RB_WhenBelow, {.Align = TAlign::Start});
  FSizeRow.Add(FSizeConditions)
      .Add(SpinEdit_Size, {.Align = TAlign::Center})
      .Add(Panel_Sizes, {.Align = TAlign::Center});
  FLayout.Add(Label_File).Add(FPathRow).AddSpace(4).Add(Label_When).Add(FSizeRow, {.Align = TAlign::Start});
  FLayout.Add(RB_WhenCreated, {.Align = TAlign::Start}).Add(RB_WhenNotFound, {.Align = TAlign::Start});
  FLayout.AddStretch();
  SetLayout(&FLayout);

  Fields.Add(&TConfig::File, Edit_File);
  // A stored condition that no button stands for (0, reaches the size) shows as "Size above:"
  // and stays while the user does not choose another one.
  Fields.Add(&TConfig::When, Group_When, {fscAboveSize, fscBelowSize, fscCreated, fscNoLongerExists}, 0);
  Fields.Add(&TConfig::Size, SpinEdit_Size);
  Fields.Add(&TConfig::SizeType, Group_Sizes, {fsuBytes, fsuKB, fsuMB, fsuGB}, 0);
  HandleTriggerTypeChange();
}

void TForm_EventFileSize::DropFiles(const std::vector<std::string>& fileNames) {
  // An empty list leaves the path as it was, and names after the first are ignored.
  if (!fileNames.empty()) Edit_File.SetText(fileNames.front());
}

void TForm_EventFileSize::HandleTriggerTypeChange() {
  Panel_Sizes.SetEnabled(RB_WhenAbove.Checked() || RB_WhenBelow.Checked());
}

void TForm_EventFileSize::SB_SelectClick() {
  // The options carry the path both ways: the dialog starts from the text in the box and leaves
  // the chosen name in FileName. The box is written only when the dialog reports success, so
  // cancelling keeps the old path.
  TFileDialogOptions options{.FileName = Edit_File.Text(), .Filter = "Any files (*.*)|*.*"};
  if (ExecuteOpenFileDialog(this, options)) Edit_File.SetText(options.FileName);
}
