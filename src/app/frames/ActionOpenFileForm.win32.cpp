/*
 * Lets the user name what to open by typing, browsing or dropping a file. The three ways end in
 * the same edit, which is the only control bound to the config, so the last one used decides what
 * is saved.
 */
#include "app/frames/ActionOpenFileForm.win32.h"

#include "lib/ResourceStrings.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString sfilteranyfile{"actionopenfileform.sfilteranyfile", "Any file"};

}  // namespace

TForm_ActionOpenFile::TForm_ActionOpenFile() : TConfigFrame(ClassName) {
  Label_File.Create({.Parent = this, .Name = "Label_File", .Caption = "Open file:"});
  Edit_File.Create({.Parent = this, .Name = "Edit_File"});
  SB_Select.Create({.Parent = this, .Name = "SB_Select", .Caption = "...", .OnClick = [this] { SB_SelectClick(); }});
  Label_Hint.Create({.Parent = this,
                     .Name = "Label_Hint",
                     .Caption = "Hint: Can be used to open a file with its associated program, run a program or open a "
                                "URL in browser, e.g.: Notepad.exe, Song.mp3, https://www.example.com, "
                                "mailto:someone@example.com",
                     .WordWrap = true});
  FFileRow.Add(Edit_File, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_Select);
  FLayout.Add(Label_File).Add(FFileRow).Add(Label_Hint);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::FileName, Edit_File);
}

void TForm_ActionOpenFile::DropFiles(const std::vector<std::string>& fileNames) {
  // Further names are ignored, and an empty list leaves the edit as it was.
  if (!fileNames.empty()) Edit_File.SetText(fileNames.front());
}

void TForm_ActionOpenFile::SB_SelectClick() {
  // The options carry data both ways: the dialog starts from the current text and returns the
  // choice in FileName. The filter's part before the bar is shown, the part after it is the
  // pattern.
  TFileDialogOptions options{.FileName = Edit_File.Text(), .Filter = sfilteranyfile.Str() + " (*.*)|*.*"};
  if (ExecuteOpenFileDialog(this, options)) Edit_File.SetText(options.FileName);
}
