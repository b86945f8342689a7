#include "items/actions/uActionHangUp.h"

#include "lib/SystemLibrary.win32.h"
#include "lib/WinApi.win32.h"
// The dial-up records after windows.h.
#include <ras.h>

namespace {

using TRasEnumConnections = DWORD WINAPI(LPRASCONNW connections, LPDWORD size, LPDWORD count);
using TRasHangUp = DWORD WINAPI(HRASCONN connection);
// The dial-up library is loaded when a hang-up action first runs, not at the program's start.
constexpr wchar_t kRasLibrary[] = L"rasapi32.dll";

class TWin32DialUpConnections : public IDialUpConnections {
public:
  bool Enumerate(size_t capacity, std::vector<uintptr_t>& connections) override {
    connections.clear();
    static const auto enumerate = LazyFunction<TRasEnumConnections>(kRasLibrary, "RasEnumConnectionsW");
    if (!enumerate || capacity == 0) return false;
    // Each record carries the size of this build's structure, which differs between the 32-bit
    // and the 64-bit builds; the buffer holds Capacity of them.
    std::vector<RASCONNW> records(capacity);
    for (RASCONNW& record : records) record.dwSize = sizeof(RASCONNW);
    DWORD size = static_cast<DWORD>(records.size() * sizeof(RASCONNW)), count = 0;
    if (enumerate(records.data(), &size, &count) != ERROR_SUCCESS) return false;
    if (count > records.size()) return false;
    for (DWORD i = 0; i < count; ++i) connections.push_back(reinterpret_cast<uintptr_t>(records[i].hrasconn));
    return true;
  }
  bool HangUp(uintptr_t connection) override {
    static const auto hangUp = LazyFunction<TRasHangUp>(kRasLibrary, "RasHangUpW");
    return hangUp && hangUp(reinterpret_cast<HRASCONN>(connection)) == ERROR_SUCCESS;
  }
  void Pause(uint32_t milliseconds) override { Sleep(milliseconds); }
};

}  // namespace

IDialUpConnections& Win32DialUpConnections() {
  static TWin32DialUpConnections connections;
  return connections;
}
