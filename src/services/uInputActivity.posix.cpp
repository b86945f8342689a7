/*
 * Stands in for the input system where there are no hooks and no library. The last-input query
 * reports failure, the hook calls do nothing, and loading the library raises, so a caller that
 * loads first never reaches the StartHook and time stubs.
 */
#include "services/uInputActivity.h"

#include "lib/SysUtils.h"

namespace {

class TNoInputActivitySystem : public IInputActivitySystem {
public:
  bool GetLastInputTick(uint32_t&) override { return false; }
  void InstallHooks() override {}
  void RemoveHooks() override {}
  void LoadInactivityLibrary() override { throw Exception("Failed to load INACTIVITY.DLL. File might be missing"); }
  bool InactivityLibraryLoaded() override { return false; }
  void StartHook() override {}
  void StopHook() override {}
  uint32_t LibraryCurrentTime() override { return 0; }
  uint32_t LibraryElapsedTime(uint32_t) override { return 0; }
};

}  // namespace

IInputActivitySystem& PlatformInputActivitySystem() {
  static TNoInputActivitySystem system;
  return system;
}
