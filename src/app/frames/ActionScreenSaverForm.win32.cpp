#include "app/frames/ActionScreenSaverForm.win32.h"

#include "lib/Dialogs.h"
#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "services/uDisplayUtils.win32.h"
#include "services/uProcessUtils.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString sfilterscreensavers{"actionscreensaverform.sfilterscreensavers", "Screen savers"};
constexpr TResourceString msg_dropped_file_not_scr{"ustrings.msg_dropped_file_not_scr",
                                                   "Dropped file is not a *.scr file!"};

constexpr std::string_view kScreenSaverExtension = ".scr";

// Whether the name matches "*.scr", ignoring letter case.
bool IsScreenSaverFile(const std::string& name) {
  // The length test guards the subtraction, which is unsigned: "a.scr" compares from position 1,
  // while "scr" stops here.
  return name.size() >= kScreenSaverExtension.size() &&
         SameText(std::string_view(name).substr(name.size() - kScreenSaverExtension.size()), kScreenSaverExtension);
}

}  // namespace

TForm_ActionScreenSaver::TForm_ActionScreenSaver() : TConfigFrame(ClassName) {
  RB_UseSystem.Create({.Parent = this,
                       .Group = &Group_Type,
                       .Name = "RB_UseSystem",
                       .Caption = "Use system screen saver",
                       .Checked = true,
                       .OnChange = [this] { RB_ScreenSaverTypeChange(); }});
  RB_UseCustom.Create({.Parent = this,
                       .Group = &Group_Type,
                       .Name = "RB_UseCustom",
                       .Caption = "Use custom screen saver:",
                       .OnChange = [this] { RB_ScreenSaverTypeChange(); }});
  CB_ScreenSavers.Create(
      {.Parent = this, .Name = "CB_ScreenSavers", .Editable = true, .DropDownCount = 10, .OnChange = [this] {
         CB_ScreenSaversChange();
       }});
  CB_ScreenSavers.OnDropDown = [this] { CB_ScreenSaversDropDown(); };
  SB_Browse.Create({.Parent = this, .Name = "SB_Browse", .Caption = "...", .OnClick = [this] { SB_BrowseClick(); }});
  SB_Configure.Create(
      {.Parent = this, .Name = "SB_Configure", .Caption = "Configure", .OnClick = [this] { SB_ConfigureClick(); }});
  FPathRow.AddSpace(18).Add(CB_ScreenSavers, {.Stretch = 1}).Add(SB_Browse, {.Align = TAlign::Center});
  FLayout.Add(RB_UseSystem).Add(RB_UseCustom).Add(FPathRow).Add(SB_Configure, {.Align = TAlign::Start});
  SetLayout(&FLayout);
  Fields.Add(&TConfig::UseCustom, Group_Type, {false, true}, 0);
  Fields.Add(&TConfig::CustomPath, CB_ScreenSavers);
  RB_ScreenSaverTypeChange();
}

void TForm_ActionScreenSaver::LoadFrom(TPlannerItem item) {
  // The inherited load must come first: the rule below reads the radio button and the path that it
  // fills in.
  TConfigFrame::LoadFrom(item);
  RB_ScreenSaverTypeChange();
}

void TForm_ActionScreenSaver::VisibilityChanged(bool hidden) {
  if (!hidden) RB_ScreenSaverTypeChange();
}

void TForm_ActionScreenSaver::DropFiles(const std::vector<std::string>& fileNames) {
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  if (!IsScreenSaverFile(name)) {
    MessageDlg(msg_dropped_file_not_scr.Str() + "\r\n\r\n" + name, TMsgDlgType::mtWarning, mbOK);
    return;
  }
  CB_ScreenSavers.SetText(name);
  CB_ScreenSaversChange();
}

void TForm_ActionScreenSaver::RB_ScreenSaverTypeChange() {
  bool custom = RB_UseCustom.Checked();
  CB_ScreenSavers.SetEnabled(custom);
  // With the system's screen saver chosen, the test stops at custom and the disk is not asked.
  // With a custom one, an empty or mistyped path keeps Configure disabled.
  SB_Configure.SetEnabled(custom && FileExists(CB_ScreenSavers.Text()));
}

void TForm_ActionScreenSaver::CB_ScreenSaversChange() { SB_Configure.SetEnabled(FileExists(CB_ScreenSavers.Text())); }

void TForm_ActionScreenSaver::CB_ScreenSaversDropDown() {
  std::vector<std::string> screenSavers;
  ListScreenSavers(screenSavers);
  CB_ScreenSavers.SetItems(screenSavers);
  // Checks the path again, because the file may have appeared or gone since the last change of the
  // text.
  CB_ScreenSaversChange();
}

void TForm_ActionScreenSaver::SB_BrowseClick() {
  TFileDialogOptions options{.FileName = CB_ScreenSavers.Text(),
                             .Filter = sfilterscreensavers.Str() + " (*.scr)|*.scr"};
  if (!ExecuteOpenFileDialog(this, options)) return;
  CB_ScreenSavers.SetText(options.FileName);
  CB_ScreenSaversChange();
  RB_UseCustom.SetChecked(true);
}

// Reads the box at the moment of the click, so the path now shown is the one that is run.
void TForm_ActionScreenSaver::SB_ConfigureClick() { RunExecutable(CB_ScreenSavers.Text(), "", {}, false); }
