#include <algorithm>

#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessorCounters.h"
#include "services/uWinVersion.h"

namespace {

// The 9x family's dynamic statistics root.
const HKEY DynDataRoot = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000006));
const wchar_t* const CpuUsageValue = L"KERNEL\\CPUUsage";

HKEY StatDataKey = nullptr;

// Reads the 4-byte statistic from an open key; reading it from the start and stop keys is what
// starts and stops the statistic.
bool ReadCpuUsage(HKEY key, uint32_t& value) {
  DWORD size = sizeof value;
  DWORD type = 0;
  return RegQueryValueExW(key, CpuUsageValue, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
}

}  // namespace

namespace ProcessorCountersPlatform {

bool IsNT() {
  const TWindowsVersionNumbers& numbers = GetWindowsVersionNumbers();
  if (numbers.PlatformId < 0) throw Exception("Can't get the Windows version");
  return numbers.PlatformId == VER_PLATFORM_WIN32_NT;
}

void QueryProcessorData(std::vector<uint8_t>& buffer) {
  for (;;) {
    DWORD size = static_cast<DWORD>(buffer.size());
    LONG result = RegQueryValueExW(HKEY_PERFORMANCE_DATA, L"238", nullptr, nullptr, buffer.data(), &size);
    if (result == ERROR_MORE_DATA) {
      buffer.resize(buffer.size() + 4096);
      continue;
    }
    RegCloseKey(HKEY_PERFORMANCE_DATA);
    if (result != ERROR_SUCCESS) throw Exception("Unable to read performance data");
    // What lies beyond the answer is the rest of an earlier, longer one: the reader sees only
    // the answer.
    if (size < buffer.size()) std::fill(buffer.begin() + size, buffer.end(), uint8_t(0));
    return;
  }
}

uint32_t Read9xUsage() {
  if (!StatDataKey) {
    HKEY start;
    if (RegOpenKeyExW(DynDataRoot, L"PerfStats\\StartStat", 0, KEY_ALL_ACCESS, &start) != ERROR_SUCCESS)
      throw Exception("Unable to start performance monitoring");
    uint32_t ignored;
    ReadCpuUsage(start, ignored);
    RegCloseKey(start);
    if (RegOpenKeyExW(DynDataRoot, L"PerfStats\\StatData", 0, KEY_READ, &StatDataKey) != ERROR_SUCCESS) {
      StatDataKey = nullptr;
      throw Exception("Unable to read performance data");
    }
  }
  uint32_t value = 0;
  ReadCpuUsage(StatDataKey, value);
  return value;
}

void Stop9x() {
  if (StatDataKey) RegCloseKey(StatDataKey);
  StatDataKey = nullptr;
  HKEY stop;
  if (RegOpenKeyExW(DynDataRoot, L"PerfStats\\StopStat", 0, KEY_ALL_ACCESS, &stop) == ERROR_SUCCESS) {
    uint32_t ignored;
    ReadCpuUsage(stop, ignored);
    RegCloseKey(stop);
  }
}

}  // namespace ProcessorCountersPlatform
