// An outside library that the program loads by name at run time for an optional feature, one the
// program works without. On Windows the file is taken from the program's own folder by full path
// first and otherwise found by name through the system's search path; elsewhere the system's
// loader finds it by name. Libraries of Windows itself go through TSystemLibrary, which never
// searches.
#pragma once
#include <string>

class TSharedLibrary {
public:
  // Loads the library (a file name such as "libssl.so.3"); Loaded() tells whether it is there.
  explicit TSharedLibrary(const std::string& fileName);
  ~TSharedLibrary();
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;

  bool Loaded() const { return FHandle != nullptr; }
  // The exported symbol; nullptr when the library or the symbol is missing.
  void* Symbol(const char* name) const;

private:
  void* FHandle = nullptr;
};
