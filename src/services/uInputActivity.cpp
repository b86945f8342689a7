#include "services/uInputActivity.h"

#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"

namespace {

IInputActivitySystem* InstalledSystem = nullptr;
TInputActivityMonitor* ActiveMonitor = nullptr;

constexpr const char* kAnotherMonitor = "Another input monitor is active.";

}  // namespace

IInputActivitySystem& InputActivitySystem() {
  return InstalledSystem ? *InstalledSystem : PlatformInputActivitySystem();
}

IInputActivitySystem* SetInputActivitySystem(IInputActivitySystem* system) {
  IInputActivitySystem* previous = InstalledSystem;
  InstalledSystem = system;
  return previous;
}

TInputActivityMonitor::~TInputActivityMonitor() {
  // Removes the hooks and clears ActiveMonitor, which would otherwise point at a destroyed object
  // when the next event arrives.
  if (FActive) SetActive(false);
}

void TInputActivityMonitor::SetActive(bool value) {
  if (value == FActive) return;
  if (value) {
    if (ActiveMonitor) throw Exception(kAnotherMonitor);
    ActiveMonitor = this;
    InputActivitySystem().InstallHooks();
  } else {
    if (ActiveMonitor != this) throw Exception(kAnotherMonitor);
    InputActivitySystem().RemoveHooks();
    ActiveMonitor = nullptr;
  }
  FActive = value;
}

void ReportInputActivity(TInputActivityKind kind) {
  try {
    if (ActiveMonitor && ActiveMonitor->OnActivity) ActiveMonitor->OnActivity(*ActiveMonitor, kind);
  } catch (...) { HandleEscapedException(); }
}
