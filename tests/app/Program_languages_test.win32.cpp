// The real program in the language of its settings, read from outside as a user sees it: the
// menus of the main window and its status text come from the shipped German catalog, and a
// right-to-left catalog mirrors the window. With ZENTRIO_SHOTS naming a folder, pictures of the
// translated windows are written there for a person to look at.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/DrivenProgram.win32.h"
#include "app/ProgramRun.win32.h"
#include "app/ProgramWindows.win32.h"
#include "lib/POFile.h"
#include "lib/WinApi.win32.h"
#include <commctrl.h>
#include "services/uScreenCapture.h"

namespace {

// The shipped catalog, from the Languages folder beside the program.
std::string ShippedCatalog(const std::string& code) {
  std::string program = ProgramPath();
  return program.substr(0, program.find_last_of('\\') + 1) + "Languages\\zentrio." + code + ".po";
}

// A copy of the program whose Languages folder holds the catalog.
struct TranslatedProgram : ProgramCopy {
  TranslatedProgram(const std::string& code, const std::string& catalogText, const std::string& preset)
      : ProgramCopy("[General]\r\nShowTrayMessages=0\r\nStartEventsOnProgramLaunch=1\r\nLanguageCode=" + code + "\r\n",
                    preset) {
    ForceDirectories(Folder / "Languages");
    WriteFileAtomically(Folder / "Languages\\zentrio." + code + ".po", catalogText);
  }
};

// An hour's countdown keeps monitoring running; its one action shows a message.
constexpr char kMonitoringPreset[] =
    "[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=TIME=1:00:00;\r\n"
    "[Action1]\r\nID=Message\r\nConfig=TEXT=Zeit f\xC3\xBCr eine Pause;SECONDS=60;\r\n";

// The texts of a menu's items in order, separators left out and shortcut texts cut off.
std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[256] = {};
    if (GetMenuStringW(menu, i, text, 256, MF_BYPOSITION) == 0) continue;
    std::string item = Narrow(text);
    texts.push_back(item.substr(0, item.find('\t')));
  }
  return texts;
}

// The position of the item with the text in the menu (shortcut texts cut off), or -1.
int MenuPosition(HMENU menu, const std::string& text) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t buffer[256] = {};
    GetMenuStringW(menu, i, buffer, 256, MF_BYPOSITION);
    std::string item = Narrow(buffer);
    if (item.substr(0, item.find('\t')) == text) return i;
  }
  return -1;
}

HMENU SubMenuWithText(HWND window, const std::string& text) {
  HMENU bar = GetMenu(window);
  int position = MenuPosition(bar, text);
  return position < 0 ? nullptr : GetSubMenu(bar, position);
}

// Checks Condition every 50 ms until it holds or a minute has passed: the program may start
// slowly on a loaded machine.
template <class TCondition>
bool WaitLong(TCondition condition) {
  for (int i = 0; i < 1200; ++i) {
    if (condition()) return true;
    Sleep(50);
  }
  return false;
}

// The catalog's translation of a designed text of the main window.
std::string MainText(const TPOFile& catalog, const std::string& name) {
  std::string text = catalog.Translate("TFORM_MAIN." + name + ".CAPTION", "");
  EXPECT_FALSE(text.empty()) << name;
  return text;
}

// The status text of running monitoring up to its duration ("Running for ").
std::string RunningPrefix(const TPOFile& catalog) {
  std::string text = catalog.Translate("ustrings.msg_status_running_for", "");
  return text.substr(0, text.find('%'));
}

TEST(ProgramLanguages, TheMainWindowShowsTheGermanCatalogsTexts) {
  const std::string catalogFile = ShippedCatalog("de");
  TPOFile catalog = TPOFile::Load(catalogFile);
  TranslatedProgram copy("de", ReadFileToString(catalogFile), kMonitoringPreset);
  ProgramRun program(copy.Exe);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);

  struct TMenu {
    const char* Name;
    std::vector<const char*> Items;
  };
  const TMenu menus[] = {
      {"MI_FILE",
       {"ACTION_NEWPROJECT", "ACTION_NEWINSTANCE", "MI_ADDEVENT", "MI_ADDACTION", "ACTION_STARTEVENTS",
        "ACTION_STOPEVENTS", "ACTION_NOW", "ACTION_EXIT"}},
      {"MI_OPTIONS",
       {"ACTION_SETTINGS", "MI_GENERAL", "MI_ADVANCED", "MI_WEBINTERFACE", "MI_PROTECTION", "ACTION_EXPORTTOCLIPBOARD",
        "MI_CREATELINKSTOACTIONS", "MI_CREATELINKSTOPRESETS", "ACTION_OPENWEBINTERFACE"}},
      {"MI_PRESETS", {"MI_LOAD", "MI_SAVE", "MI_SAVEAS", "MI_BROWSE", "MI_IMPORTPRESETS", "MI_RESCAN"}},
      {"MI_LANGUAGE", {}},
      {"MI_HELPMENU", {"MI_HELP", "MI_FORUM", "MI_HISTORY", "MI_COPYRIGHTS", "MI_ABOUT"}},
  };
  // Wine keeps a process's menus to itself; Windows lets every process read them.
  if (GetMenuItemCount(GetMenu(window)) >= 0) {
    std::vector<std::string> bar;
    for (const TMenu& menu : menus) bar.push_back(MainText(catalog, menu.Name));
    EXPECT_EQ(MenuTexts(GetMenu(window)), bar);
    for (const TMenu& menu : menus) {
      SCOPED_TRACE(menu.Name);
      if (menu.Items.empty()) continue;
      std::vector<std::string> items;
      for (const char* item : menu.Items) items.push_back(MainText(catalog, item));
      HMENU sub = SubMenuWithText(window, MainText(catalog, menu.Name));
      ASSERT_NE(sub, nullptr);
      EXPECT_EQ(MenuTexts(sub), items);
    }
  }
  std::string texts;
  EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&texts));
  for (const char* name : {"LABEL_LOGIC", "PANEL_ADDEVENT", "PANEL_ADDACTION"})
    EXPECT_NE(texts.find(MainText(catalog, name) + "\n"), std::string::npos) << name << "\n" << texts;

  // Monitoring runs from the start: "Running for ..." in German, counting on.
  std::string running = RunningPrefix(catalog);
  ASSERT_FALSE(running.empty());
  EXPECT_TRUE(WaitLong([&] { return StatusText(window, 2).rfind(running, 0) == 0; })) << StatusText(window, 2);
  CloseMainWindow(program);
}

// A catalog of a right-to-left language: "Language: ar" decides the reading order.
std::string RightToLeftCatalog() {
  return "msgid \"\"\nmsgstr \"Language: ar\\n\"\n\n"
         "msgctxt \"TFORM_MAIN.MI_FILE.CAPTION\"\nmsgid \"&File\"\nmsgstr \"&\xD9\x85\xD9\x84\xD9\x81\"\n\n"
         "msgctxt \"TFORM_MAIN.PANEL_ADDEVENT.CAPTION\"\nmsgid \"Click here to add event\"\n"
         "msgstr \"\xD8\xA5\xD8\xB6\xD8\xA7\xD9\x81\xD8\xA9 \xD8\xAD\xD8\xAF\xD8\xAB\"\n";
}

TEST(ProgramLanguages, ARightToLeftCatalogMirrorsTheMainWindow) {
  TranslatedProgram copy("ar", RightToLeftCatalog(), kMonitoringPreset);
  TPOFile catalog = TPOFile::FromText(RightToLeftCatalog());
  ProgramRun program(copy.Exe);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  EXPECT_NE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
  std::string texts;
  EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&texts));
  EXPECT_NE(texts.find(MainText(catalog, "PANEL_ADDEVENT") + "\n"), std::string::npos) << texts;
  CloseMainWindow(program);
}

// Pictures: the whole screen, for a person to look at.
class Pictures {
public:
  explicit Pictures(const char* folder) : FFolder(folder) {}
  void Take(const std::string& name) const {
    Sleep(1500);  // let the window or menu paint
    std::string png;
    SaveScreenshotToStreamPNG(png);
    std::ofstream(FFolder + "\\" + name + ".png", std::ios::binary) << png;
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(FFolder + "\\" + name + ".txt", std::ios::binary) << text;
  }

private:
  std::string FFolder;
};

struct TDialogSearch {
  DWORD ProcessId;
  HWND Main, Found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TDialogSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->ProcessId || window == search->Main || !IsWindowVisible(window)) return TRUE;
  search->Found = window;
  return FALSE;
}

// A shown top-level window of the process other than the main window (a dialog), or nullptr.
HWND WaitForDialog(DWORD processId, HWND mainWindow) {
  TDialogSearch search{processId, mainWindow};
  WaitLong([&] {
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.Found != nullptr;
  });
  return search.Found;
}

// Opens the menu bar's menu through its access key and closes it again after the picture.
void PictureOfMenu(const Pictures& pictures, HWND window, const std::string& caption, const std::string& name) {
  wchar_t key = static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(caption[caption.find('&') + 1])));
  PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, key);
  pictures.Take(name);
  for (int i = 0; i < 2; ++i) PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  Sleep(500);
}

// Presses a key of the main window's shortcuts (F2 "Add Event", F7 "Now").
void PressShortcut(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 0);
  PostMessageW(window, WM_KEYUP, key, 0xC0000000);
}

void PictureOfDialog(const Pictures& pictures, const ProgramRun& program, HWND window, const std::string& name) {
  HWND dialog = WaitForDialog(program.Id(), window);
  ASSERT_NE(dialog, nullptr) << name;
  pictures.Take(name);
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  WaitLong([&] { return !IsWindowVisible(dialog); });
}

TEST(ProgramLanguages, PicturesOfTheTranslatedWindows) {
  const char* folder = std::getenv("ZENTRIO_SHOTS");
  if (!folder) GTEST_SKIP() << "ZENTRIO_SHOTS is not set";
  Pictures pictures(folder);
  {
    const std::string catalogFile = ShippedCatalog("de");
    TPOFile catalog = TPOFile::Load(catalogFile);
    TranslatedProgram copy("de", ReadFileToString(catalogFile), kMonitoringPreset);
    ProgramRun program(copy.Exe);
    HWND window = WaitForMainWindow(program.Id());
    ASSERT_NE(window, nullptr);
    SetWindowPos(window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Under Wine the first menu the program opens after its start may show only as the bar's
    // selection: the picture of that first try is taken again.
    for (int i = 0; i < 2; ++i) PictureOfMenu(pictures, window, MainText(catalog, "MI_FILE"), "de-file");
    PictureOfMenu(pictures, window, MainText(catalog, "MI_OPTIONS"), "de-options");
    WaitLong([&] { return StatusText(window, 2).rfind(RunningPrefix(catalog), 0) == 0; });
    pictures.Write("de-status", StatusText(window, 2));
    PressShortcut(window, VK_F2);
    PictureOfDialog(pictures, program, window, "de-add-event");
    PressShortcut(window, VK_F7);
    PictureOfDialog(pictures, program, window, "de-message");
    CloseMainWindow(program);
  }
  TranslatedProgram copy("ar", RightToLeftCatalog(), kMonitoringPreset);
  ProgramRun program(copy.Exe);
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  SetWindowPos(window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  pictures.Take("rtl-main");
  CloseMainWindow(program);
}

// Shows a page of a dialog's page control as a click on its tab does.
void ClickTab(HWND dialog, int page) {
  std::vector<HWND> tabs = ChildrenOfClass(dialog, Narrow(WC_TABCONTROLW));
  ASSERT_FALSE(tabs.empty());
  TRemoteMemory memory(tabs[0], sizeof(RECT));
  SendWithin(tabs[0], TCM_GETITEMRECT, page, memory.Param());
  RECT rect{};
  memory.Read(0, &rect, sizeof rect);
  LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  PostMessageW(tabs[0], WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(tabs[0], WM_LBUTTONUP, 0, at);
  EXPECT_TRUE(WaitLong([&] { return ShownPage(dialog) == page; }));
}

// The password prompt at the start, each page of the options dialog and the About box, in
// English and in German.
TEST(ProgramLanguages, PicturesOfTheDialogs) {
  const char* folder = std::getenv("ZENTRIO_SHOTS");
  if (!folder) GTEST_SKIP() << "ZENTRIO_SHOTS is not set";
  Pictures pictures(folder);
  for (const std::string code : {"en", "de"}) {
    SCOPED_TRACE(code);
    TDrivenProgram d("[General]\r\nShowTrayMessages=0\r\nLanguageCode=" + code +
                         "\r\n[Protection]\r\nEnabled=1\r\nPassword=5EBE2294ECD0E0F08EAB7690D2A6EE69\r\n",
                     "[General]\r\nLogic=0\r\n");
    ForceDirectories(d.Copy.Folder / "Languages");
    WriteFileAtomically(d.Copy.Folder / "Languages\\zentrio.de.po", ReadFileToString(ShippedCatalog("de")));
    d.Launch();
    HWND prompt = WaitForDialog(d.Id(), nullptr);
    ASSERT_NE(prompt, nullptr);
    pictures.Take(code + "-password");
    SendWithin(ChildrenOfClass(prompt, "Edit").at(0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"secret"));
    PressChord({VK_RETURN});
    d.FindMainWindow();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    SetWindowPos(d.Main, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    d.Keys({VK_F4});
    HWND options = WaitForDialog(d.Id(), d.Main);
    ASSERT_NE(options, nullptr);
    for (int page = 0; page < 4; ++page) {
      ClickTab(options, page);
      pictures.Take(code + "-options-" + std::to_string(page));
    }
    PostMessageW(options, WM_CLOSE, 0, 0);
    WaitLong([&] { return !IsWindowVisible(options); });
    d.Keys({VK_SHIFT, VK_F1});
    PictureOfDialog(pictures, *d.Program, d.Main, code + "-about");
    CloseMainWindow(*d.Program);
  }
}

}  // namespace
