/*
 * Reads and writes the counter switches through one registry object, an installed one or else the
 * platform's. The stored value says "disabled", so true in these functions means that the counters
 * are off. Nothing is cached: each query reads the registry again.
 */
#include "services/uPerformanceCounters.h"

#include <utility>

namespace {

// Returns the pointer by reference, so that SetPerformanceSwitchRegistry can exchange it in place.
IPerformanceSwitchRegistry*& Installed() {
  static IPerformanceSwitchRegistry* registry = nullptr;
  return registry;
}

bool SwitchOff(const std::string& key) {
  // An empty optional never equals 1, so a missing key or value reads as "on".
  return PerformanceSwitchRegistry().ReadDword(key, DisablePerformanceCountersValue) == 1u;
}

void WriteSwitch(const std::string& key, bool disabled) {
  PerformanceSwitchRegistry().WriteDword(key, DisablePerformanceCountersValue, disabled ? 1 : 0);
}

}  // namespace

IPerformanceSwitchRegistry& PerformanceSwitchRegistry() {
  return Installed() ? *Installed() : PlatformPerformanceSwitchRegistry();
}

IPerformanceSwitchRegistry* SetPerformanceSwitchRegistry(IPerformanceSwitchRegistry* registry) {
  return std::exchange(Installed(), registry);
}

std::string ServicePerformanceKey(const std::string& service) {
  return "SYSTEM\\CurrentControlSet\\Services\\" + service + "\\Performance";
}

bool PerformanceCountersDisabled(const std::vector<std::string>& services) {
  // The global switch decides first; when it is set, no service key is read.
  if (GlobalCountersDisabled()) return true;
  for (const std::string& service : services)
    if (ServiceCountersDisabled(service)) return true;
  return false;
}

void EnablePerformanceCounters(const std::vector<std::string>& services) {
  for (const std::string& service : services) SetServiceCountersDisabled(service, false);
  SetGlobalCountersDisabled(false);
}

bool GlobalCountersDisabled() { return SwitchOff(PerflibKey); }

void SetGlobalCountersDisabled(bool disabled) { WriteSwitch(PerflibKey, disabled); }

bool ServiceCountersDisabled(const std::string& service) {
  return !service.empty() && SwitchOff(ServicePerformanceKey(service));
}

void SetServiceCountersDisabled(const std::string& service, bool disabled) {
  if (!service.empty()) WriteSwitch(ServicePerformanceKey(service), disabled);
}
