/*
 * Reads, writes and deletes text values below one registry root through the wide-character API.
 * Each public call opens its key anew through Open, with the access chosen at construction, and a
 * TKey closes it when the call ends, so no key stays open between calls. A failure to open,
 * create, write or delete raises ERegistryException, while a value that cannot be read as text
 * gives the empty string.
 */
#include "services/uRegistry.win32.h"

#include <algorithm>
#include <vector>

#include "lib/Utf8.h"

namespace {

// The path as the messages show it: from the root, with a leading backslash.
std::string Absolute(const std::string& path) { return !path.empty() && path[0] == '\\' ? path : "\\" + path; }

// The API wants a subkey without a leading backslash. Absolute makes sure there is one to cut, so
// "Software\X" and "\Software\X" both give "Software\X".
std::wstring Relative(const std::string& path) { return Widen(Absolute(path).substr(1)); }

// Owns an open key. It cannot be copied, since two owners would close the same handle twice.
class TKey {
public:
  explicit TKey(HKEY key) : Handle(key) {}
  ~TKey() { RegCloseKey(Handle); }
  TKey(const TKey&) = delete;
  TKey& operator=(const TKey&) = delete;
  HKEY Handle;
};

}  // namespace

TRegistryEx::TRegistryEx(bool writeAccess) : FAccess(writeAccess ? KEY_ALL_ACCESS : KEY_READ) {}

// The caller owns the returned handle and must close it; the methods here hand it straight to a
// TKey.
HKEY TRegistryEx::Open(const std::string& path) const {
  HKEY key;
  if (RegOpenKeyExW(FRoot, Relative(path).c_str(), 0, FAccess, &key) != ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to open registry key \"%s\".", {Absolute(path)}));
  return key;
}

std::string TRegistryEx::ReadString(const std::string& keyPath, const std::string& name) const {
  TKey key(Open(keyPath));
  std::wstring wideName = Widen(name);
  DWORD type = 0, size = 0;
  // Without a buffer the call reports only the type and the size in bytes.
  if (RegQueryValueExW(key.Handle, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return "";
  // One element more than the stored size leaves room for a final zero: 10 bytes give 5 + 1 = 6
  // elements.
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key.Handle, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes) !=
      ERROR_SUCCESS)
    return "";
  // The stored text need not end with a zero.
  data[std::min<size_t>(bytes / sizeof(wchar_t), data.size() - 1)] = L'\0';
  return Narrow(std::wstring(data.data()));
}

void TRegistryEx::WriteString(const std::string& keyPath, const std::string& name, const std::string& value) const {
  HKEY created;
  if (RegCreateKeyExW(FRoot, Relative(keyPath).c_str(), 0, nullptr, 0, FAccess, nullptr, &created, nullptr) !=
      ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to create registry key \"%s\".", {Absolute(keyPath)}));
  RegCloseKey(created);
  TKey key(Open(keyPath));
  std::wstring text = Widen(value);
  // The size is in bytes and includes the final zero: "abc" is stored as (3 + 1) * 2 = 8 bytes.
  if (RegSetValueExW(key.Handle, Widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
    throw ERegistryException(Format("Failed to write registry value \"%s\".", {name}));
}

void TRegistryEx::DeleteValue(const std::string& keyPath, const std::string& name) const {
  TKey key(Open(keyPath));
  if (RegDeleteValueW(key.Handle, Widen(name).c_str()) != ERROR_SUCCESS)
    throw ERegistryException(
        Format("Failed to delete registry value by name \"%s\" in key \"%s\".", {name, Absolute(keyPath)}));
}
