// Libraries of Windows that the program loads by name for optional functions. They are loaded from
// the system folder by full path, never found through the search path, so a file of the same name
// in the current or the program's folder is never loaded in their place.
#pragma once
#include <string>

#include "lib/WinApi.win32.h"

class TSystemLibrary {
public:
  // Loads the library (a file name such as L"rasapi32.dll"); Loaded() tells whether it is there.
  explicit TSystemLibrary(const wchar_t* fileName);
  ~TSystemLibrary();
  TSystemLibrary(const TSystemLibrary&) = delete;
  TSystemLibrary& operator=(const TSystemLibrary&) = delete;

  bool Loaded() const { return FModule != nullptr; }
  HMODULE Handle() const { return FModule; }
  // The exported function as a pointer of type TFunction; nullptr when the library or the
  // function is missing.
  template <typename TFunction>
  TFunction Function(const char* name) const {
    if (!FModule) return nullptr;
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(FModule, name)));
  }

private:
  HMODULE FModule = nullptr;
};

// The full path of a file in the Windows system folder; empty when the folder cannot be read.
std::wstring SystemFolderFile(const wchar_t* fileName);

// A function of a library that the program loads on first use instead of importing it, so that
// starting the program does not pay for loading it. The library is loaded once (from the system
// folder, as TSystemLibrary does) and stays loaded until the process ends: COM and the shell keep
// state in it that outlives the program's own objects. nullptr when the library or the function
// is missing. Safe from any thread.
FARPROC LazyProcAddress(const wchar_t* fileName, const char* name);
template <typename TFunction>
TFunction* LazyFunction(const wchar_t* fileName, const char* name) {
  return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(LazyProcAddress(fileName, name)));
}
