// The Windows side of the display operations. The system commands go to a target window: the
// one the caller names (the main form), or, when there is none yet (a quick action run from the
// command line), a temporary window that exists for that one call.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "lib/WinApi.win32.h"
#include "services/uDisplayUtils.h"

// Sends WM_SYSCOMMAND with Command and Parameter to Target, or to a temporary window when Target
// is null; true when the message returned 0. False when no window could be made.
bool SendDisplayCommand(HWND target, WPARAM command, LPARAM parameter);
bool SetMonitorPower(bool turnOn, HWND target);
bool StartScreenSaver(HWND target);
// Raises EProcess when the program cannot be started.
bool RunScreenSaverFile(const std::string& fileName);
// Appends the full path of every "*.scr" file of the system folder, in directory order; nothing
// when the folder is unknown.
void ListScreenSavers(std::vector<std::string>& list);
// The Windows system folder, without a trailing delimiter; empty when Windows cannot tell.
std::string GetSystemFolder();

// A hidden top-level window that can receive a system command, or nullptr.
HWND CreateTemporaryWindow();
// Destroys the window when there is one and clears the handle.
void DestroyTemporaryWindow(HWND& window);

// The real operations: they switch the display. MainWindow gives the window that receives the
// system commands, or nullptr while there is none.
class TWin32DisplayPower : public IDisplayPower {
public:
  explicit TWin32DisplayPower(std::function<HWND()> mainWindow) : FMainWindow(std::move(mainWindow)) {}
  bool SetMonitorPower(bool turnOn) override;
  bool StartScreenSaver() override;
  bool RunScreenSaverFile(const std::string& fileName) override;

private:
  HWND Target() const { return FMainWindow ? FMainWindow() : nullptr; }
  std::function<HWND()> FMainWindow;
};
