// Natively there is no ICMP library: pings are made on Windows only.
#include "services/uIcmpEcho.h"

#include "lib/SysUtils.h"

void LoadIcmpLibrary() { throw Exception("Failed to load ICMP.DLL. File might be missing!"); }

bool ResolveHostIPv4(const std::string&, TIPv4Address& address) {
  address = {};
  return false;
}

int32_t PingHost(const std::string&, int32_t) {
  LoadIcmpLibrary();
  return -1;
}
