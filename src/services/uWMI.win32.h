// The disk counters read over WMI: the raw logical-disk performance class of the CIMV2 namespace.
#pragma once
#include <string>

#include "lib/WinApi.win32.h"
#include "services/uWMI.h"

#include <wbemcli.h>

class TWMIHelper : public IDiskCounterSource {
public:
  TWMIHelper() = default;  // not connected; no COM work yet
  ~TWMIHelper() override;
  TWMIHelper(const TWMIHelper&) = delete;
  TWMIHelper& operator=(const TWMIHelper&) = delete;

  bool Connected() const { return FServices != nullptr; }
  // A forward-only result set (owned by the caller); connects first. Raises EWMIError.
  IEnumWbemClassObject* ExecQuery(const std::wstring& query);
  bool GetLogicalDiskCounters(TLogicalDiskCounters& counters) override;

private:
  void Connect();
  IWbemLocator* FLocator = nullptr;
  IWbemServices* FServices = nullptr;
};
