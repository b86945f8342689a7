// The small programs that the Windows tests start (tests/helpers).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Windows path of the helper program Name (without ".exe"), from ZENTRIO_TEST_HELPERS.
std::string HelperProgramPath(const std::string& name);
// The Windows path of the program itself, from ZENTRIO_PROGRAM.
std::string ProgramPath();
// The catalog of the language (such as "de") that ships in the Languages folder beside the program.
std::string ShippedCatalog(const std::string& code);

// Checks Condition every 25 ms until it holds or ten seconds have passed; whether it held.
bool WaitUntil(const std::function<bool()>& condition);

// The window helpers: show_window (closes on WM_CLOSE) and stubborn_window (ignores it).
// Options are "--hidden" and "--hang" (tests/helpers/TestWindow.h).
// A title that no other test uses: the words, then this process's id.
std::string UniqueWindowTitle(const std::string& words);
// Starts the helper with the options and Title and waits until its window exists; the window's
// handle, or 0 when it did not appear.
uintptr_t StartWindowHelper(const std::string& helper, const std::string& title,
                            const std::vector<std::string>& options = {});
// The id of the process that owns the window.
uint32_t WindowProcessId(uintptr_t window);
// Ends every running window helper and waits until they are gone; whether they went.
bool EndWindowHelpers();
