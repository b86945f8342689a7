#include "items/actions/uActionHangUp.h"

#include "lib/ResourceStrings.h"
#include "lib/Seam.h"

namespace {

constexpr uint32_t kHangUpPauseMilliseconds = 1000;

TSeam<IDialUpConnections> dialUpConnections("No dial-up connections are installed");

}  // namespace

IDialUpConnections& DialUpConnections() { return dialUpConnections.Get(); }

IDialUpConnections* SetDialUpConnections(IDialUpConnections* connections) { return dialUpConnections.Set(connections); }

bool HangUpAll(IDialUpConnections& connections) {
  std::vector<uintptr_t> open;
  // A ninth open connection makes the enumeration fail, so then nothing is hung up, not even the
  // first eight.
  if (!connections.Enumerate(kHangUpCapacity, open)) return false;
  bool result = true;
  for (uintptr_t connection : open) {
    if (!connections.HangUp(connection)) {
      // With three open and the second failing, the first is hung up, the third is not tried, and
      // the result is false after the pause.
      result = false;
      break;
    }
  }
  connections.Pause(kHangUpPauseMilliseconds);
  return result;
}

bool TZeActionHangUp::Execute(TActionRequest&) { return HangUpAll(DialUpConnections()); }

void TZeActionHangUp::InitNames() {
  FID = "HangUp";
  FName = name_action_hangup;
}
