// A program for the template catalog: builds every window of the program, with the item types
// registered, and writes each designed text that reaches the screen through the form-text hook,
// in the order the windows ask for them, to "<folder>\form-texts.txt" as lines
// "PATH<TAB>TEXT" (the text with C escapes, as a PO catalog writes it). The folder, the only
// argument, also serves as the storage folder, so nothing of the user's is read.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/AboutForm.win32.h"
#include "app/AlarmForm.win32.h"
#include "app/ItemsForm.win32.h"
#include "app/MainForm.win32.h"
#include "app/MessageForm.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/PasswordForm.win32.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "items/uItemTypes.h"
#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "support/StorageFolder.h"
#include "ui/Application.win32.h"
#include "ui/FormTexts.h"

#include <shellapi.h>

namespace {

// No icon reaches the shell.
class TNoTrayShell : public ITrayShell {
public:
  bool NotifyIcon(DWORD, NOTIFYICONDATAW&) override { return true; }
};

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

int main() {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args || count != 2) {
    std::fprintf(stderr, "usage: dump_form_texts FOLDER\n");
    return 2;
  }
  std::string folder = Narrow(args[1]);
  LocalFree(args);
  if (folder.back() != '\\') folder += '\\';

  std::vector<std::string> lines;
  std::set<std::string> seen;
  SetFormTextTranslator([&](std::string_view path, std::string_view designed) {
    if (seen.insert(std::string(path)).second) lines.push_back(std::string(path) + "\t" + Escaped(designed));
    return std::string();
  });
  try {
    UseStorageFolder(folder);
    Application().Initialize();
    CreatePlanner();
    RegisterEventTypes();
    RegisterActionTypes();
    TNoTrayShell tray;
    {
      TForm_Items items;
      // The dialog's window and each type's frame are made on first need: set up for every type,
      // so that each asks for its texts.
      for (const auto& event : EventTypes) items.SetupEditEvent(*event);
      for (const auto& action : ActionTypes) items.SetupEditAction(*action);
      TForm_Main main(items, tray);
      TForm_Message message;
      TForm_Alarm alarm;
      TForm_Options options;
      TForm_About about;
      TForm_Password password;
    }
    FreePlanner();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteFileAtomically(folder + "form-texts.txt", text);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
