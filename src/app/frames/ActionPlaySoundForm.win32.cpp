#include "app/frames/ActionPlaySoundForm.win32.h"

#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString msg_dropped_file_not_wav{"ustrings.msg_dropped_file_not_wav",
                                                   "Dropped file is not a *.wav file!"};

// Whether the name matches "*.wav", ignoring letter case.
bool IsWaveFileName(std::string_view fileName) {
  constexpr std::string_view kExtension = ".wav";
  return fileName.size() >= kExtension.size() &&
         SameText(fileName.substr(fileName.size() - kExtension.size()), kExtension);
}

}  // namespace

TForm_ActionPlaySound::TForm_ActionPlaySound() : TConfigFrame(ClassName) {
  Label_File.Create({.Parent = this, .Name = "Label_File", .Caption = "Path to the sound file (*.wav):"});
  Edit_File.Create({.Parent = this, .Name = "Edit_File"});
  SB_Select.Create({.Parent = this, .Name = "SB_Select", .Caption = "...", .OnClick = [this] { SB_SelectClick(); }});
  CheckBox_Wait.Create({.Parent = this, .Name = "CheckBox_Wait", .Caption = "Wait until finishes playing"});
  FFileRow.Add(Edit_File, {.Stretch = 1}).Add(SB_Select, {.MinWidth = 24});
  FLayout.Add(Label_File).Add(FFileRow).Add(CheckBox_Wait);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::File, Edit_File);
  Fields.Add(&TConfig::Wait, CheckBox_Wait);
}

void TForm_ActionPlaySound::SB_SelectClick() {
  // The filter is a fixed text: it is not translated.
  TFileDialogOptions options{.FileName = Edit_File.Text(), .Filter = "Audio files (*.wav)|*.wav"};
  // After Cancel the edit keeps its text.
  if (ExecuteOpenFileDialog(this, options)) Edit_File.SetText(options.FileName);
}

void TForm_ActionPlaySound::DropFiles(const std::vector<std::string>& fileNames) {
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  // A refused name is shown in the warning and the edit stays unchanged.
  if (IsWaveFileName(name)) Edit_File.SetText(name);
  else MessageDlg(msg_dropped_file_not_wav.Str() + "\r\n\r\n" + name, TMsgDlgType::mtWarning, mbOK);
}
