// One ICMP echo request at a time, through the system's ICMP library loaded at run time.
#pragma once
#include <array>
#include <cstdint>
#include <string>

using TIPv4Address = std::array<uint8_t, 4>;

// Loads the ICMP library once per process (a failed load is tried again at the next call).
// Raises Exception "Failed to load ICMP.DLL. File might be missing!" when neither "icmp.dll" nor
// "iphlpapi.dll" of the system folder offers the three echo functions. Safe from any thread.
void LoadIcmpLibrary();
// A host name or dotted address as its first IPv4 address; false (and a zero address) when it
// does not resolve. The empty text never resolves.
bool ResolveHostIPv4(const std::string& host, TIPv4Address& address);
// Sends one echo request of 32 bytes and returns the reply's round-trip time in milliseconds, or
// -1 when no good reply came within the time-out (an unresolvable host, no route, an error
// reply). The name is resolved anew for every ping. Raises only what LoadIcmpLibrary raises.
int32_t PingHost(const std::string& host, int32_t timeoutMs);
