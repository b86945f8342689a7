#include "lib/SharedLibrary.h"

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

// The full path of a file in the folder of the running program; empty when it cannot be read.
std::wstring ProgramFolderFile(const std::wstring& fileName) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t delimiter = path.find_last_of(L"\\/");
  if (delimiter == std::wstring::npos) return {};
  return path.substr(0, delimiter + 1) + fileName;
}

}  // namespace

TSharedLibrary::TSharedLibrary(const std::string& fileName) {
  std::wstring name = Widen(fileName);
  std::wstring path = ProgramFolderFile(name);
  // The library's own dependencies are then looked for in its folder first, too.
  if (!path.empty()) FHandle = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!FHandle) FHandle = LoadLibraryW(name.c_str());
}

TSharedLibrary::~TSharedLibrary() {
  if (FHandle) FreeLibrary(static_cast<HMODULE>(FHandle));
}

void* TSharedLibrary::Symbol(const char* name) const {
  if (!FHandle) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(FHandle), name));
}
