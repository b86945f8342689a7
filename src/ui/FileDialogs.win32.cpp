/*
 * Runs the common file dialogs and the shell's folder prompt and carries the answers back in
 * TFileDialogOptions. The Execute functions ask the installed hook first and return its answer;
 * without one, open and save share RunFileNameDialog and folders go to RunFolderPrompt. A dialog
 * that is cancelled leaves the options as they were.
 */
#include "ui/FileDialogs.win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include <utility>
#include <vector>

#include "lib/Utf8.h"

namespace {

TFileDialogHook FileDialogHook;

// "a|b|c|d" as the dialog wants it: each part ended by a zero, the whole by one more.
std::wstring FilterText(const std::string& filter) {
  std::wstring text = Widen(filter);
  for (wchar_t& c : text)
    if (c == L'|') c = L'\0';
  text.push_back(L'\0');
  text.push_back(L'\0');
  return text;
}

// A multiple choice comes back as the folder followed by the names, each ended by a zero; a
// single one as its full path.
std::vector<std::string> ChosenFiles(const std::vector<wchar_t>& buffer) {
  std::vector<std::wstring> parts;
  // Each step skips a name and its zero; an empty name, meaning two zeros in a row, ends the list.
  for (const wchar_t* part = buffer.data(); *part; part += parts.back().size() + 1) parts.emplace_back(part);
  if (parts.size() < 2) return {Narrow(parts.empty() ? std::wstring() : parts.front())};
  std::wstring folder = parts.front();
  // A drive's root already ends in a backslash: "C:\" is joined as it is, "C:\Docs" gets one
  // added.
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::string> files;
  for (size_t i = 1; i < parts.size(); ++i) files.push_back(Narrow(folder + parts[i]));
  return files;
}

HWND OwnerHandle(TWnd* owner) { return owner ? owner->Handle() : nullptr; }

bool RunFileNameDialog(TWnd* owner, TFileDialogOptions& options, bool save) {
  // Roomy because a multiple choice returns the folder and all the names in this one buffer; the
  // zero fill also terminates the start name copied in.
  std::vector<wchar_t> name(32768, L'\0');
  std::wstring start = Widen(options.FileName);
  // A start name that would leave no room for its terminator is dropped, and the dialog opens
  // without one.
  if (start.size() < name.size()) std::copy(start.begin(), start.end(), name.begin());
  std::wstring filter = FilterText(options.Filter);
  std::wstring initialDir = Widen(options.InitialDir);
  std::wstring title = Widen(options.Title);
  std::wstring defaultExt = Widen(options.DefaultExt);
  // The dialog inserts the dot itself, so ".jpg" goes in as "jpg".
  if (!defaultExt.empty() && defaultExt.front() == L'.') defaultExt.erase(0, 1);

  // The structure only points into the strings above, which therefore have to outlive the dialog
  // call.
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = OwnerHandle(owner);
  dialog.lpstrFilter = options.Filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING |
                 (save ? 0 : OFN_HIDEREADONLY | (options.MultiSelect ? OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST : 0));
  if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return false;
  // Reading stops at the first zero, so after a multiple choice FileName holds just the folder and
  // FileNames the full paths.
  options.FileName = Narrow(name.data());
  if (options.MultiSelect) options.FileNames = ChosenFiles(name);
  return true;
}

bool RunFolderPrompt(TWnd* owner, TFileDialogOptions& options) {
  // The new dialog style needs COM on this thread. A call that finds it initialised already still
  // succeeds and has to be balanced below; a failed one must not be.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::wstring title = Widen(options.Title);
  BROWSEINFOW info{};
  info.hwndOwner = OwnerHandle(owner);
  info.lpszTitle = title.empty() ? nullptr : title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  bool chosen = false;
  if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info)) {
    wchar_t path[MAX_PATH];
    if (SHGetPathFromIDListW(list, path)) {
      options.FileName = Narrow(path);
      chosen = true;
    }
    // The shell allocates the item list and leaves freeing it to the caller.
    CoTaskMemFree(list);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace

bool ExecuteOpenFileDialog(TWnd* owner, TFileDialogOptions& options) {
  if (FileDialogHook) return FileDialogHook(TFileDialogKind::Open, options);
  return RunFileNameDialog(owner, options, false);
}

bool ExecuteSaveFileDialog(TWnd* owner, TFileDialogOptions& options) {
  if (FileDialogHook) return FileDialogHook(TFileDialogKind::Save, options);
  return RunFileNameDialog(owner, options, true);
}

bool ExecuteSelectDirectory(TWnd* owner, TFileDialogOptions& options) {
  if (FileDialogHook) return FileDialogHook(TFileDialogKind::SelectDirectory, options);
  return RunFolderPrompt(owner, options);
}

// Handing back the previous hook lets the caller put it back later.
TFileDialogHook SetFileDialogHook(TFileDialogHook hook) { return std::exchange(FileDialogHook, std::move(hook)); }
