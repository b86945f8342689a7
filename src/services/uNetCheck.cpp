/*
 * Rejects malformed dotted addresses and lists the addresses a server may listen on, two fixed
 * entries first.
 */
#include "services/uNetCheck.h"

#include "lib/SysUtils.h"
#include "services/uMiscUtils.h"

bool IsInvalidIPv4Address(std::string_view text) {
  if (text.size() < 7 || text.size() > 15) return true;
  TStringArray parts = SplitText(text, ".");
  if (parts.size() != 4) return true;
  for (const std::string& part : parts) {
    // Text that is no integer becomes -1 and fails the range test below.
    int32_t value = StrToIntDef(part, -1);
    if (value < 0 || value > 255) return true;
  }
  return false;
}

void GetLocalIPAddresses(TStringArray& list) {
  list = {"0.0.0.0", "127.0.0.1"};
  for (std::string& address : HostNameAddresses()) list.push_back(std::move(address));
}
