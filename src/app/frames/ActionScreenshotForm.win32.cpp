#include "app/frames/ActionScreenshotForm.win32.h"

#include <filesystem>

#include "lib/Dialogs.h"
#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "services/uFolders.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString sselectdirectory{"actionscreenshotform.sselectdirectory", "Select a directory:"};
constexpr TResourceString msg_dropped_item_not_directory{"ustrings.msg_dropped_item_not_directory",
                                                         "Dropped item is not a directory!"};

// "D:\Shots\" and "D:" count as folders, "D:\Shots" does not: the test looks at the last
// character, not at the disk. The empty check must come first, as back() needs a character.
bool EndsWithDelimiter(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/' || path.back() == ':');
}

std::string CurrentDirectory() {
  std::error_code error;
  // The overload with an error code does not throw when the directory cannot be read; the caller
  // then gets an empty text. u8string() yields char8_t characters in C++20, so their bytes are
  // copied into a plain string and stay UTF-8.
  std::u8string text = std::filesystem::current_path(error).u8string();
  return error ? std::string() : std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace

TForm_ActionScreenshot::TForm_ActionScreenshot() : TConfigFrame(ClassName) {
  Label_Path.Create({.Parent = this, .Name = "Label_Path", .Caption = "File or directory for screenshots:"});
  Edit_Path.Create({.Parent = this, .Name = "Edit_Path"});
  SB_Browse.Create({.Parent = this, .Name = "SB_Browse", .Caption = "...", .OnClick = [this] { SB_BrowseClick(); }});
  Label_NamingSchema.Create({.Parent = this, .Name = "Label_NamingSchema", .Caption = "Naming schema:"});
  RadioButton_Specified.Create({.Parent = this,
                                .Group = &Group_NamingSchema,
                                .Name = "RadioButton_Specified",
                                .Caption = "Specified file name",
                                .Checked = true});
  RadioButton_Numeric.Create({.Parent = this,
                              .Group = &Group_NamingSchema,
                              .Name = "RadioButton_Numeric",
                              .Caption = "Sequentially numbered files"});
  RadioButton_DateTime.Create({.Parent = this,
                               .Group = &Group_NamingSchema,
                               .Name = "RadioButton_DateTime",
                               .Caption = "Date and time stamped files"});
  FPathRow.Add(Edit_Path, {.Stretch = 1, .Align = TAlign::Center}).Add(SB_Browse, {.Align = TAlign::Center});
  FLayout.Add(Label_Path).Add(FPathRow).AddSpace(4).Add(Label_NamingSchema);
  FLayout.Add(RadioButton_Specified).Add(RadioButton_Numeric).Add(RadioButton_DateTime);
  SetLayout(&FLayout);
  Fields.Add(&TConfig::Path, Edit_Path);
  // A naming that no button stands for shows, and saves, as a specified file name.
  Fields.Add(&TConfig::NamingSchema, Group_NamingSchema,
             {TScreenshotNaming::snFixedFile, TScreenshotNaming::snSequential, TScreenshotNaming::snDateTime}, 0);
}

void TForm_ActionScreenshot::SB_BrowseClick() {
  TFileDialogOptions options;
  if (RadioButton_Specified.Checked()) {
    const std::string path = Edit_Path.Text();
    // An empty edit starts the dialog in the current directory, "D:\Shots\" starts it in that
    // folder, and "D:\Shots\a.jpg" is offered as the file name.
    if (path.empty()) options.InitialDir = CurrentDirectory();
    else if (EndsWithDelimiter(path)) options.InitialDir = path;
    else options.FileName = path;
    options.Filter = "*.jpg|*.jpg";
    options.DefaultExt = ".jpg";
    if (ExecuteSaveFileDialog(this, options)) Edit_Path.SetText(options.FileName);
    // Returns even after Cancel, so the folder dialog below is reached only for numbered or
    // time-stamped files.
    return;
  }
  options.Title = sselectdirectory;
  // Picking "D:\Shots" stores "D:\Shots\", which EndsWithDelimiter later recognizes as a folder.
  if (ExecuteSelectDirectory(this, options)) Edit_Path.SetText(IncludeTrailingBackslash(options.FileName));
}

void TForm_ActionScreenshot::DropFiles(const std::vector<std::string>& fileNames) {
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  // The disk decides here, so a dropped file is refused whatever its name, and the edit keeps its
  // text.
  if (DirectoryExists(name)) Edit_Path.SetText(IncludeTrailingBackslash(name));
  else MessageDlg(msg_dropped_item_not_directory.Str() + "\r\n\r\n" + name, TMsgDlgType::mtWarning, mbOK);
}
