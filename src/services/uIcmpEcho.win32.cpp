#include "services/uIcmpEcho.h"

#include "services/uWinsock.win32.h"
// after winsock2.h
#include <ipexport.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "lib/SysUtils.h"
#include "lib/SystemLibrary.win32.h"
#include "lib/Utf8.h"

namespace {

using TIcmpCreateFile = HANDLE(WINAPI*)();
using TIcmpCloseHandle = BOOL(WINAPI*)(HANDLE);
using TIcmpSendEcho = DWORD(WINAPI*)(HANDLE, IPAddr, LPVOID, WORD, PIP_OPTION_INFORMATION, LPVOID, DWORD, DWORD);

struct TIcmpLibrary {
  // Never freed: a ping worker may still be inside the library while the program's static
  // objects are destroyed at its end.
  TSystemLibrary* Library = nullptr;
  TIcmpCreateFile CreateFile = nullptr;
  TIcmpCloseHandle CloseHandle = nullptr;
  TIcmpSendEcho SendEcho = nullptr;
};

std::mutex IcmpMutex;
TIcmpLibrary Icmp;  // stays loaded until the process ends

// The library with all three functions, or false.
bool TryLoad(const wchar_t* fileName) {
  auto library = std::make_unique<TSystemLibrary>(fileName);
  auto create = library->Function<TIcmpCreateFile>("IcmpCreateFile");
  auto close = library->Function<TIcmpCloseHandle>("IcmpCloseHandle");
  auto send = library->Function<TIcmpSendEcho>("IcmpSendEcho");
  if (!create || !close || !send) return false;
  Icmp = {library.release(), create, close, send};
  return true;
}

constexpr size_t RequestSize = 32;
constexpr size_t ReplyExtra = 8;  // room for an ICMP error message beyond the echoed data

}  // namespace

void LoadIcmpLibrary() {
  std::lock_guard lock(IcmpMutex);
  if (Icmp.Library) return;
  // Newer systems implement the echo functions in iphlpapi.dll and keep icmp.dll as a forwarder.
  if (!TryLoad(L"icmp.dll") && !TryLoad(L"iphlpapi.dll"))
    throw Exception(Format("Failed to load %s. File might be missing!", {UpperCase("icmp.dll")}));
}

bool ResolveHostIPv4(const std::string& host, TIPv4Address& address) {
  address = {};
  if (host.empty()) return false;
  TWinsockSession winsock;
  if (!winsock.Started()) return false;
  ADDRINFOW hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  ADDRINFOW* found = nullptr;
  if (GetAddrInfoW(Widen(host).c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  bool resolved = false;
  if (found->ai_family == AF_INET && found->ai_addrlen >= sizeof(sockaddr_in)) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    std::memcpy(address.data(), &in->sin_addr, address.size());
    resolved = true;
  }
  FreeAddrInfoW(found);
  return resolved;
}

int32_t PingHost(const std::string& host, int32_t timeoutMs) {
  LoadIcmpLibrary();
  HANDLE handle = Icmp.CreateFile();
  if (handle == INVALID_HANDLE_VALUE || !handle) return -1;
  int32_t result = -1;
  TIPv4Address address;
  if (ResolveHostIPv4(host, address)) {
    std::vector<char> request(RequestSize, 'A');
    // Sized for this build's own ICMP_ECHO_REPLY, which holds pointers: its 32-bit size is too
    // small for the 64-bit library, which then fails every call.
    std::vector<unsigned char> reply(sizeof(ICMP_ECHO_REPLY) + RequestSize + ReplyExtra, 0);
    IPAddr target;
    std::memcpy(&target, address.data(), sizeof(target));
    DWORD count =
        Icmp.SendEcho(handle, target, request.data(), static_cast<WORD>(request.size()), nullptr, reply.data(),
                      static_cast<DWORD>(reply.size()), static_cast<DWORD>(timeoutMs > 0 ? timeoutMs : 1));
    ICMP_ECHO_REPLY echo;
    std::memcpy(&echo, reply.data(), sizeof(echo));
    if (count != 0 && echo.Status == IP_SUCCESS) result = static_cast<int32_t>(echo.RoundTripTime);
  }
  Icmp.CloseHandle(handle);
  return result;
}
