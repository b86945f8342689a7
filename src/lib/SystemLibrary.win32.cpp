/*
 * Loads Windows libraries by their full path in the system folder and shares one TSystemLibrary
 * per file name among all callers of LazyProcAddress.
 */
#include "lib/SystemLibrary.win32.h"

#include <map>
#include <mutex>

std::wstring SystemFolderFile(const wchar_t* fileName) {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // For a buffer that is too small the call returns the size it needs, not a length written.
  if (length == 0 || length >= MAX_PATH) return {};
  std::wstring path(folder, length);
  if (path.back() != L'\\') path += L'\\';
  return path + fileName;
}

TSystemLibrary::TSystemLibrary(const wchar_t* fileName) {
  std::wstring path = SystemFolderFile(fileName);
  if (!path.empty()) FModule = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

TSystemLibrary::~TSystemLibrary() {
  if (FModule) FreeLibrary(FModule);
}

FARPROC LazyProcAddress(const wchar_t* fileName, const char* name) {
  static std::mutex guard;
  // Never freed: see the header.
  static auto& libraries = *new std::map<std::wstring, TSystemLibrary*>();
  std::lock_guard lock(guard);
  // A new name starts as nullptr. The object is kept even if loading failed, so a missing library
  // is tried once; the lock also covers loading, so two threads cannot both create it.
  TSystemLibrary*& library = libraries[fileName];
  if (!library) library = new TSystemLibrary(fileName);
  return library->Loaded() ? GetProcAddress(library->Handle(), name) : nullptr;
}
