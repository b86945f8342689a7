// Pictures of the real program as a user meets its feedback, for a person to look at: written only
// when ZENTRIO_SHOTS names a folder (the whole screen, one PNG per step, named with the language).
// A run whose actions all fail, the tip of a cut status, New Project, a refused preset name, the
// Language menu and the two text files of the Help menu; in English and in German.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramRun.win32.h"
#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uScreenCapture.h"
#include "support/HelperPrograms.h"

#include <commctrl.h>

namespace {

constexpr char kFailingPreset[] =
    "[General]\r\nLogic=0\r\n"
    "[Action1]\r\nID=RunProgram\r\nConfig=Command=%22C:\\nowhere\\missing program.exe%22 --now;\r\n"
    "[Action2]\r\nID=OpenFile\r\nConfig=FileName=C:\\nowhere\\missing report.txt;\r\n"
    "[Action3]\r\nID=PlaySound\r\nConfig=File=C:\\nowhere\\missing.wav;\r\n";

void Shot(const std::string& file) {
  std::string png;
  SaveScreenshotToStreamPNG(png);
  std::ofstream(file, std::ios::binary) << png;
}

void Keys(const std::vector<WORD>& held, WORD key) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (WORD vk : held) add(vk, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  for (WORD vk : held) add(vk, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(300);
}

// The pointer moves there as the mouse would move it, in a few steps.
void MoveMouse(POINT to) {
  for (int step = 3; step >= 0; --step) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(to.x + step * 4, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(to.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    Sleep(50);
  }
}

void Type(const std::string& text) {
  for (wchar_t c : Widen(text)) {
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wScan = input[1].ki.wScan = c;
    input[0].ki.dwFlags = KEYEVENTF_UNICODE;
    input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
  }
  Sleep(300);
}

struct TListSearch {
  std::vector<HWND> Lists;
};

BOOL CALLBACK AddList(HWND window, LPARAM data) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring(name) == WC_LISTVIEWW) reinterpret_cast<TListSearch*>(data)->Lists.push_back(window);
  return TRUE;
}

// The screen point in the status column of the action list's first row.
POINT FirstActionStatus(HWND main) {
  TListSearch search;
  EnumChildWindows(main, AddList, reinterpret_cast<LPARAM>(&search));
  HWND actions = search.Lists.back();
  RECT header{};
  GetWindowRect(FindWindowExW(actions, nullptr, WC_HEADERW, nullptr), &header);
  int x = header.left;
  for (int column = 0; column < 2; ++column)
    x += static_cast<int>(SendMessageW(actions, LVM_GETCOLUMNWIDTH, column, 0));
  return {x + 40, header.bottom + 8};
}

// Opens a menu of the main window by its access key and walks down to an item.
void OpenMenu(HWND main, wchar_t key, int downs) {
  SetForegroundWindow(main);
  PostMessageW(main, WM_SYSCOMMAND, SC_KEYMENU, key);
  Sleep(500);
  for (int i = 0; i < downs; ++i) Keys({}, VK_DOWN);
}

struct TTitleSearch {
  std::wstring Part;
  HWND Found = nullptr;
};

BOOL CALLBACK FindTitle(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TTitleSearch*>(data);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  if (!IsWindowVisible(window) || std::wstring(title).find(search->Part) == std::wstring::npos) return TRUE;
  search->Found = window;
  return FALSE;
}

HWND TopWindowWithTitlePart(const std::string& part) {
  TTitleSearch search{Widen(part)};
  EnumWindows(FindTitle, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

struct TLanguageCase {
  const char* Code;
  const char* SavePreset;  // the prompt's caption
  const char* Refused;     // part of the refusal
  wchar_t LanguageMenu, HelpMenu;
};

TEST(Program, PicturesOfItsFeedback) {
  const char* folder = std::getenv("ZENTRIO_SHOTS");
  if (!folder) GTEST_SKIP() << "ZENTRIO_SHOTS is not set";
  const TLanguageCase cases[] = {
      {"DEFAULT", "Save Preset", "cannot be used as a preset name", 'l', 'h'},
      {"de", "Voreinstellung speichern", "kann nicht als Name", 's', 'h'},
  };
  const std::string program = ProgramPath();
  const std::string shipped = program.substr(0, program.rfind('\\') + 1);
  for (const TLanguageCase& c : cases) {
    SCOPED_TRACE(c.Code);
    ProgramCopy copy(std::string("[General]\r\nShowTrayMessages=1\r\nLanguageCode=") + c.Code +
                         "\r\n[Positions]\r\nMainPosX=20\r\nMainPosY=20\r\nMainWidth=760\r\nMainHeight=480\r\n",
                     "[General]\r\nLogic=0\r\n");
    for (const char* file : {"History.txt", "Copyrights.txt"}) CopyNewFile(shipped + file, copy.Folder / file);
    CopyNewFolderTree(shipped + "Languages", copy.Folder / "Languages");
    copy.WritePreset("Broken", kFailingPreset);
    const std::string prefix = std::string(folder) + "\\" + c.Code + "-";

    ProgramRun program(copy.Exe, {"/preset", "Broken"});
    HWND main = WaitForMainWindow(program.Id());
    ASSERT_NE(main, nullptr);
    Sleep(3000);
    Shot(prefix + "1-run-failed.png");

    POINT status = FirstActionStatus(main);
    MoveMouse(status);
    Sleep(2000);
    Shot(prefix + "2-status-tip.png");
    MoveMouse({5, 700});

    SetForegroundWindow(main);
    Keys({VK_CONTROL}, 'N');
    Sleep(500);
    Shot(prefix + "3-new-project.png");

    Keys({VK_CONTROL}, 'S');
    ASSERT_NE(WaitForWindowWithText(program.Id(), c.SavePreset), nullptr);
    Type("my/pre\\set..");
    Keys({}, VK_RETURN);
    ASSERT_NE(WaitForWindowWithText(program.Id(), c.Refused), nullptr);
    Sleep(500);
    Shot(prefix + "4-name-refused.png");
    Keys({}, VK_RETURN);
    Sleep(500);
    Shot(prefix + "5-name-kept.png");
    Keys({}, VK_ESCAPE);

    OpenMenu(main, c.LanguageMenu, 0);
    Shot(prefix + "6-language-menu.png");
    Keys({}, VK_ESCAPE);
    Keys({}, VK_ESCAPE);

    // Help: Help (online), Forum (online), Version History, Copyrights, About.
    for (const auto& [downs, file] : {std::pair{2, "History.txt"}, std::pair{3, "Copyrights.txt"}}) {
      OpenMenu(main, c.HelpMenu, downs);
      Keys({}, VK_RETURN);
      HWND viewer = nullptr;
      WaitUntil([&] { return (viewer = TopWindowWithTitlePart(file)) != nullptr; });
      Sleep(1000);
      Shot(prefix + "7-" + file + ".png");
      if (viewer) PostMessageW(viewer, WM_CLOSE, 0, 0);
      Sleep(500);
    }
    CloseMainWindow(program);
  }
}

}  // namespace
