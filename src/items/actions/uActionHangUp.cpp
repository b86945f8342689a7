#include "items/actions/uActionHangUp.h"

#include <stdexcept>

#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString name_action_hangup{"uplanneractions.name_action_hangup", "Hang Up"};
constexpr uint32_t kHangUpPauseMilliseconds = 1000;

IDialUpConnections* installedConnections = nullptr;

}  // namespace

IDialUpConnections& DialUpConnections() {
  if (!installedConnections) throw std::logic_error("No dial-up connections are installed");
  return *installedConnections;
}

IDialUpConnections* SetDialUpConnections(IDialUpConnections* connections) {
  IDialUpConnections* previous = installedConnections;
  installedConnections = connections;
  return previous;
}

bool HangUpAll(IDialUpConnections& connections) {
  std::vector<uintptr_t> open;
  if (!connections.Enumerate(kHangUpCapacity, open)) return false;
  bool result = true;
  for (uintptr_t connection : open) {
    if (!connections.HangUp(connection)) {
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
