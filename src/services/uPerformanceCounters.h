// The switches with which Windows turns performance counters off: globally (the performance
// library) or per counter service. Each is the value "Disable Performance Counters" under
// HKEY_LOCAL_MACHINE; a DWORD of 1 means off, anything else (or nothing) on.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The registry values the switches live in, under HKEY_LOCAL_MACHINE.
class IPerformanceSwitchRegistry {
public:
  virtual ~IPerformanceSwitchRegistry() = default;
  // The DWORD value of the key; nothing when the key or the value is missing, or the value is of
  // another type.
  virtual std::optional<uint32_t> ReadDword(const std::string& key, const std::string& name) = 0;
  // Writes the DWORD into an existing key, which is never created; false when the key is missing
  // or cannot be opened for writing.
  virtual bool WriteDword(const std::string& key, const std::string& name, uint32_t value) = 0;
};

IPerformanceSwitchRegistry& PerformanceSwitchRegistry();
// Installs a registry (not owned; nullptr: the platform's) and returns the one it replaces.
IPerformanceSwitchRegistry* SetPerformanceSwitchRegistry(IPerformanceSwitchRegistry* registry);
// Windows: HKEY_LOCAL_MACHINE; Linux: an empty registry that takes no writes.
IPerformanceSwitchRegistry& PlatformPerformanceSwitchRegistry();

constexpr const char* PerflibKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
constexpr const char* DisablePerformanceCountersValue = "Disable Performance Counters";
// "SYSTEM\CurrentControlSet\Services\<service>\Performance".
std::string ServicePerformanceKey(const std::string& service);

// True when the global switch or the switch of any listed service is off.
bool PerformanceCountersDisabled(const std::vector<std::string>& services);
// Switches every listed service on, then the global switch. Keys that are missing or cannot be
// written (no administrative rights) are skipped without a word: ask again to know.
void EnablePerformanceCounters(const std::vector<std::string>& services);
bool GlobalCountersDisabled();
void SetGlobalCountersDisabled(bool disabled);
// False for an empty name.
bool ServiceCountersDisabled(const std::string& service);
// Nothing for an empty name.
void SetServiceCountersDisabled(const std::string& service, bool disabled);
