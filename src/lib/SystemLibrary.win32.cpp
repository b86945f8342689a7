#include "lib/SystemLibrary.win32.h"

std::wstring SystemFolderFile(const wchar_t* fileName) {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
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
