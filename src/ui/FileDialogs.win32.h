// The system's file and folder choosers, run modally for an owner window. Each returns true and
// the chosen name, or false when the user cancels. Tests install a hook that answers in the
// dialog's place.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.win32.h"

enum class TFileDialogKind { Open, Save, SelectDirectory };

struct TFileDialogOptions {
  std::string FileName;      // the name the dialog starts with; the chosen one after it
  std::string InitialDir;    // where it starts when FileName names no folder; empty: the system's choice
  std::string Filter;        // pairs of description and mask separated by "|": "Any file (*.*)|*.*"
  std::string DefaultExt;    // appended to a typed name without extension (".jpg")
  std::string Title;         // the caption; empty: the system's default (also the folder prompt's text)
  bool MultiSelect = false;  // an open dialog lets the user choose several existing files, listed in FileNames
  std::vector<std::string> FileNames;  // with MultiSelect: every chosen file's full path
};

// An open-file dialog with the read-only box hidden and resizing allowed.
bool ExecuteOpenFileDialog(TWnd* owner, TFileDialogOptions& options);
// A save-file dialog with the system's default options.
bool ExecuteSaveFileDialog(TWnd* owner, TFileDialogOptions& options);
// A folder prompt; the chosen folder goes into options.FileName (without a trailing delimiter
// unless it is a drive's root).
bool ExecuteSelectDirectory(TWnd* owner, TFileDialogOptions& options);

// Answers every dialog of this unit in its place while installed; returns the hook it replaces.
using TFileDialogHook = std::function<bool(TFileDialogKind kind, TFileDialogOptions& options)>;
TFileDialogHook SetFileDialogHook(TFileDialogHook hook);
