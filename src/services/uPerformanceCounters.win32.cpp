#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uPerformanceCounters.h"

namespace {

class TWin32SwitchRegistry : public IPerformanceSwitchRegistry {
public:
  std::optional<uint32_t> ReadDword(const std::string& key, const std::string& name) override {
    HKEY handle;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    LONG result = RegQueryValueExW(handle, Widen(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(handle);
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value;
  }

  bool WriteDword(const std::string& key, const std::string& name, uint32_t value) override {
    HKEY handle;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Widen(key).c_str(), 0, KEY_SET_VALUE, &handle) != ERROR_SUCCESS) return false;
    DWORD data = value;
    LONG result =
        RegSetValueExW(handle, Widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
  }
};

}  // namespace

IPerformanceSwitchRegistry& PlatformPerformanceSwitchRegistry() {
  static TWin32SwitchRegistry registry;
  return registry;
}
