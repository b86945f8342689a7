// What the parts of the main window's implementation share: the pictures of its image list, the
// hidden columns of its rows and its private window messages.
#pragma once
#include <cstdint>

#include "lib/WinApi.win32.h"
#include "ui/ShortCuts.h"

namespace mainform {

// The pictures of ImageList_Icons, by the program's icon resources.
constexpr int kIconResources[] = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
enum : int {
  imgIdle = 0, imgRunning = 1, imgWebInterface = 3, imgLogicHelp = 4, imgProtection = 5, imgStart = 6,
  imgStop = 7, imgNow = 8, imgAdd = 9, imgRemove = 10, imgUp = 11, imgDown = 12
};

// The hidden texts of a row, after the three shown columns.
constexpr int kStatusColumn = 2;
constexpr int kSettingsColumn = 3;
constexpr int kTypeColumn = 4;

// Posted by the constructor to finish the launch once the message loop runs.
constexpr UINT kMsgCompleteLaunch = WM_APP + 1;

constexpr int kDesignedWidth = 500;
constexpr int kDesignedHeight = 400;

constexpr uint32_t kF2 = vk::F1 + 1, kF3 = vk::F1 + 2, kF5 = vk::F1 + 4, kF6 = vk::F1 + 5, kF7 = vk::F1 + 6;

}  // namespace mainform
