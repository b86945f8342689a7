// Small network checks: dotted IPv4 addresses, the local addresses a server could listen on,
// whether a port can be listened on and whether a TCP connection can be opened. None of them
// raises for a network condition: a failure is a false result (or a shorter list).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/uTypes.h"
#include "services/uProbeWorker.h"

// True when the text is NOT a dotted IPv4 address: 7 to 15 characters, four parts split at ".",
// each an integer from 0 to 255.
bool IsInvalidIPv4Address(std::string_view text);
// "0.0.0.0", "127.0.0.1", then the addresses of this machine's name in their order.
void GetLocalIPAddresses(TStringArray& list);
// Whether a TCP server could listen on the port at the address now (the address is this
// machine's and the port is free); the test socket is closed at once.
bool CanListenOn(uint16_t port, const std::string& address);
// Whether a TCP connection to the host and port opens within the time limit; a connection that
// opens is closed at once without sending anything. A refusal, an unresolvable host and a
// time-out are false. When cancelled is given and becomes true the test ends early with false.
bool CanConnectTo(const std::string& host, uint16_t port, int32_t timeoutMs, const TProbeCancel* cancelled = nullptr);

// The addresses of this machine's name (the platform part of GetLocalIPAddresses).
TStringArray HostNameAddresses();
