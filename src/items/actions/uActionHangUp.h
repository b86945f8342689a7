// The hang-up action: hangs up every open dial-up connection. It reaches the connections through
// IDialUpConnections, so that its tests decide what is open and what fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/uPlannerActions.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_hangup{"uplanneractions.name_action_hangup", "Hang Up"};

// The dial-up connections of the running Windows.
class IDialUpConnections {
public:
  virtual ~IDialUpConnections() = default;
  // Replaces Connections with the handles of the open connections, at most Capacity of them.
  // False on any failure, also when more than Capacity connections are open or the library or
  // function is missing.
  virtual bool Enumerate(size_t capacity, std::vector<uintptr_t>& connections) = 0;
  // False when the connection could not be hung up.
  virtual bool HangUp(uintptr_t connection) = 0;
  // Blocks the calling thread while the hung-up connections close.
  virtual void Pause(uint32_t milliseconds) = 0;
};

// Raises std::logic_error when none is installed: the program installs the Windows connections
// at start-up, tests a fake.
IDialUpConnections& DialUpConnections();
// Installs the connections (not owned) and returns the ones they replace; nullptr uninstalls.
IDialUpConnections* SetDialUpConnections(IDialUpConnections* connections);

#ifdef _WIN32
// rasapi32 from the system folder, loaded at the first call and kept.
IDialUpConnections& Win32DialUpConnections();
#endif

// How many connections one enumeration takes.
constexpr size_t kHangUpCapacity = 8;
// Hangs up the open connections in order and stops at the first that fails; then pauses one
// second, also when none was open. A failed enumeration returns false at once, without the pause.
bool HangUpAll(IDialUpConnections& connections);

class TZeActionHangUp : public TZeActionObject {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
