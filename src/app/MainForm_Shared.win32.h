// What the parts of the main window's implementation share: the pictures of its image list, the
// hidden columns of its rows, its private window messages and the pages it opens.
#pragma once
#include <cstdint>

#include "lib/WinApi.win32.h"
#include "ui/ShortCuts.h"

namespace mainform {

// The pictures of ImageList_Icons, by the program's icon resources.
constexpr int kIconResources[] = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
enum : int {
  imgIdle = 0,
  imgRunning = 1,
  imgSettings = 2,
  imgWebInterface = 3,
  imgLogicHelp = 4,
  imgProtection = 5,
  imgStart = 6,
  imgStop = 7,
  imgNow = 8,
  imgAdd = 9,
  imgRemove = 10,
  imgUp = 11,
  imgDown = 12
};

// The hidden texts of a row, after the three shown columns.
constexpr int kStatusColumn = 2;
constexpr int kSettingsColumn = 3;
constexpr int kTypeColumn = 4;

// Posted by the constructor to finish the launch once the message loop runs.
constexpr UINT kMsgCompleteLaunch = WM_APP + 1;
// Posted by the GUI command queue (from any thread) to wake the window; it carries nothing, the
// window drains the queue.
constexpr UINT kMsgGuiCommands = WM_USER + 30;

// The maker's pages that the Help menu and the Language menu open.
constexpr const char* kHelpPage = "https://zentrio.example/help";
constexpr const char* kForumPage = "https://zentrio.example/forum";
constexpr const char* kTranslatePage = "https://zentrio.example/translate";

constexpr int kDesignedWidth = 500;
constexpr int kDesignedHeight = 400;

constexpr uint32_t kF1 = vk::F1, kF2 = vk::F1 + 1, kF3 = vk::F1 + 2, kF4 = vk::F1 + 3, kF5 = vk::F1 + 4,
                   kF6 = vk::F1 + 5, kF7 = vk::F1 + 6;

}  // namespace mainform
