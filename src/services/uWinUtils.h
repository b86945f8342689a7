// Small routines over Windows shared by the windows, the actions and the web interface.
#pragma once
#include <cstdint>
#include <string>

#include "lib/SysUtils.h"

// Shell helpers and keep-awake (Windows only; called from the GUI thread).

// A failed call of an automation object; the message is the object's or the system's text.
class EOleError : public Exception {
public:
  using Exception::Exception;
};

// True while a request made by RequestKeepAwake is in force.
bool KeepAwakeActive();
// Keeps the computer, and with KeepDisplayOn the display too, from going to sleep until
// ReleaseKeepAwake; true when the request was accepted. A second request replaces the first.
bool RequestKeepAwake(bool keepDisplayOn);
// Withdraws the active request; without one it does nothing.
void ReleaseKeepAwake();
// SetThreadExecutionState for the calling thread; true when it returned nonzero.
bool CallSetThreadExecutionState(uint32_t flags);
// Minimises every window on the desktop through the shell; raises EOleError when that fails.
void MinimizeAllWindows();
// Opens a file, folder or address with its associated program; true when the shell opened it.
bool ShellOpenFile(const std::string& target);
// Shows a folder in the file manager; true when the shell opened it.
bool ShellOpenFolder(const std::string& folder);
// As ShellOpenFile, and on failure a warning names the target and the shell's error.
bool ShellOpenWithErrorMessage(const std::string& target);
// Writes (or overwrites) a shell link; the icon is set only when IconFile is not empty and
// IconIndex is 0 or more. True when the link file was saved.
bool CreateShortcut(const std::string& linkFile, const std::string& target, const std::string& description,
                    const std::string& workingDirectory, const std::string& arguments, const std::string& iconFile,
                    int32_t iconIndex);
