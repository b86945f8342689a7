// Pictures of the main window with each of its menus open, for a person to look at: written only
// when ZENTRIO_SHOTS names a folder (the whole screen, one PNG per menu, named with the DPI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "MainFormFixture.win32.h"
#include "services/uScreenCapture.h"

namespace {

std::string ShotFile;

// Runs inside the menu's own modal loop: the picture is taken while the menu shows.
void CALLBACK TakeShotAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  std::string png;
  SaveScreenshotToStreamPNG(png);
  std::ofstream(ShotFile, std::ios::binary) << png;
  EndMenu();
}

TEST_F(MainFormTest, PicturesOfTheMenus) {
  const char* folder = std::getenv("ZENTRIO_SHOTS");
  if (!folder) GTEST_SKIP() << "ZENTRIO_SHOTS is not set";
  CreateForm().Show();
  SetWindowPos(Form->Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetCountdown(90);
  Form->SetActions({});
  MessageLoop().ProcessMessages();
  std::string prefix = std::string(folder) + "\\main-" + std::to_string(Form->Dpi()) + "-";
  for (const char* menu : {"file", "options", "presets", "language", "help"}) {
    ShotFile = prefix + menu + ".png";
    SetTimer(nullptr, 0, 500, TakeShotAndCloseMenu);
    SendMessageW(Form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, menu[0]);
    MessageLoop().ProcessMessages();
  }
  ShotFile = prefix + "tray.png";
  SetTimer(nullptr, 0, 500, TakeShotAndCloseMenu);
  RECT window;
  GetWindowRect(Form->Handle(), &window);
  Form->PM_Tray.Popup(window.right + 10, window.top + 20);
  ShotFile = prefix + "events.png";
  SetTimer(nullptr, 0, 500, TakeShotAndCloseMenu);
  SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Form->PM_Events.SubMenu()), 0);
  Form->PM_Events.Popup(window.left + 60, window.top + 120);
  std::string png;
  SaveScreenshotToStreamPNG(png);
  std::ofstream(prefix + "window.png", std::ios::binary) << png;
}

}  // namespace
