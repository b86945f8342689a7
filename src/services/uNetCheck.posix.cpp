// Natively the program probes no network: nothing can be listened on or connected to.
#include "services/uNetCheck.h"

TStringArray HostNameAddresses() { return {}; }

bool CanListenOn(uint16_t, const std::string&) { return false; }

bool CanConnectTo(const std::string&, uint16_t, int32_t, const TProbeCancel*) { return false; }
