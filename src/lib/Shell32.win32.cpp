/*
 * Forwards calls to shell32.dll through pointers that are looked up on first use. Each wrapper
 * keeps the result of Find in a function-local static, so the lookup runs once, and C++ makes that
 * initialization safe between threads. A failed lookup is kept as well: the wrapper then gives its
 * fallback result, or does nothing, until the process ends.
 */
#include "lib/Shell32.win32.h"

#include "lib/SystemLibrary.win32.h"

namespace {

// The compiler checks the signature through TFunction but not the string, so the two names in each
// wrapper must be kept the same by hand.
template <typename TFunction>
TFunction* Find(const char* name) {
  return LazyFunction<TFunction>(L"shell32.dll", name);
}

}  // namespace

LPWSTR* Shell32::CommandLineToArgvW(LPCWSTR commandLine, int* count) {
  // The leading :: is needed, because the bare name would mean this wrapper. decltype does not
  // evaluate its operand, so naming the Windows function here does not import it.
  static const auto function = Find<decltype(::CommandLineToArgvW)>("CommandLineToArgvW");
  return function ? function(commandLine, count) : nullptr;
}

void Shell32::DragAcceptFiles(HWND window, BOOL accept) {
  static const auto function = Find<decltype(::DragAcceptFiles)>("DragAcceptFiles");
  if (function) function(window, accept);
}

UINT Shell32::DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT size) {
  static const auto function = Find<decltype(::DragQueryFileW)>("DragQueryFileW");
  // Index 0xFFFFFFFF asks for the number of files, so the fallback 0 then reads as an empty drop.
  return function ? function(drop, index, file, size) : 0;
}

void Shell32::DragFinish(HDROP drop) {
  static const auto function = Find<decltype(::DragFinish)>("DragFinish");
  if (function) function(drop);
}

PIDLIST_ABSOLUTE Shell32::SHBrowseForFolderW(LPBROWSEINFOW info) {
  static const auto function = Find<decltype(::SHBrowseForFolderW)>("SHBrowseForFolderW");
  // A cancelled dialog gives nullptr too, so callers cannot tell the two cases apart.
  return function ? function(info) : nullptr;
}

BOOL Shell32::SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path) {
  static const auto function = Find<decltype(::SHGetPathFromIDListW)>("SHGetPathFromIDListW");
  return function ? function(list, path) : FALSE;
}

BOOL Shell32::SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int csidl, BOOL create) {
  static const auto function = Find<decltype(::SHGetSpecialFolderPathW)>("SHGetSpecialFolderPathW");
  return function ? function(owner, path, csidl, create) : FALSE;
}

HINSTANCE Shell32::ShellExecuteW(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                                 INT show) {
  static const auto function = Find<decltype(::ShellExecuteW)>("ShellExecuteW");
  // A result of 32 or below is a failure; this one says that a library was missing.
  return function ? function(window, verb, file, parameters, directory, show)
                  : reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_DLLNOTFOUND));
}

BOOL Shell32::Shell_NotifyIconW(DWORD message, PNOTIFYICONDATAW data) {
  static const auto function = Find<decltype(::Shell_NotifyIconW)>("Shell_NotifyIconW");
  return function ? function(message, data) : FALSE;
}
