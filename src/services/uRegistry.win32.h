// The registry in three calls that raise ERegistryException with a clear message where the raw
// calls would answer false.
#pragma once
#include <string>

#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"

class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

class TRegistryEx {
public:
  // All access (KEY_ALL_ACCESS) with write access, else read access (KEY_READ).
  explicit TRegistryEx(bool writeAccess);
  TRegistryEx(const TRegistryEx&) = delete;
  TRegistryEx& operator=(const TRegistryEx&) = delete;

  // HKEY_CURRENT_USER until set.
  void SetRootKey(HKEY root) { FRoot = root; }
  // Key paths are relative to the root; "Software\X" and "\Software\X" name the same key.
  // A missing value reads as the empty text.
  std::string ReadString(const std::string& keyPath, const std::string& name) const;
  // Creates the key when it does not exist.
  void WriteString(const std::string& keyPath, const std::string& name, const std::string& value) const;
  // Raises also when the value does not exist.
  void DeleteValue(const std::string& keyPath, const std::string& name) const;

private:
  HKEY Open(const std::string& path) const;
  HKEY FRoot = HKEY_CURRENT_USER;
  REGSAM FAccess;
};
