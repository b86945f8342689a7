// The functions of shell32.dll that the program calls, loaded on their first call (see
// LazyFunction) rather than imported. Each behaves as the Windows function of the same name; when
// the library or the function cannot be loaded it returns that function's failure value.
#pragma once
#include "lib/WinApi.win32.h"

#include <shellapi.h>
#include <shlobj.h>

namespace Shell32 {

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count);
void DragAcceptFiles(HWND window, BOOL accept);
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT size);
void DragFinish(HDROP drop);
PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW info);
BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path);
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int csidl, BOOL create);
HINSTANCE ShellExecuteW(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show);
BOOL Shell_NotifyIconW(DWORD message, PNOTIFYICONDATAW data);

}  // namespace Shell32
