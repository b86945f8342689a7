/*
 * Fills the command and working-directory boxes from a dialog or a dropped name. The command gets
 * double quotes, which keep a path with spaces together; the directory is stored without them.
 */
#include "app/frames/uProgramChoosers.win32.h"

#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "ui/FileDialogs.win32.h"

namespace {

constexpr TResourceString msg_executable_files{"ustrings.msg_executable_files", "Executable files"};

// The folder part of a path up to and including its last delimiter; empty without one.
std::string FolderPart(const std::string& path) {
  // "C:\Tools\run.exe" gives "C:\Tools\" and "C:run.exe" gives "C:".
  size_t delimiter = path.find_last_of("\\/:");
  return delimiter == std::string::npos ? std::string() : path.substr(0, delimiter + 1);
}

}  // namespace

void SelectProgramInto(TWnd& owner, TEdit& command) {
  TFileDialogOptions options{.Filter = msg_executable_files.Str() + " (*.exe; *.bat; *.com)|*.exe; *.bat; *.com"};
  // When the dialog returns false, the box keeps its text.
  if (ExecuteOpenFileDialog(&owner, options)) command.SetText("\"" + options.FileName + "\"");
}

void SelectWorkingDirectoryInto(TWnd& owner, TEdit& workingDirectory) {
  TFileDialogOptions options;
  if (ExecuteSelectDirectory(&owner, options)) workingDirectory.SetText(options.FileName);
}

void DropProgram(const std::vector<std::string>& fileNames, TEdit& command, TEdit& workingDirectory) {
  if (fileNames.empty()) return;
  const std::string& name = fileNames.front();
  command.SetText("\"" + name + "\"");
  // A directory already entered is kept, so a drop replaces the command alone.
  if (workingDirectory.Text().empty()) workingDirectory.SetText(DirectoryExists(name) ? name : FolderPart(name));
}
