/*
 * Stands in for the power-setting functions where there are none.
 */
#include "services/uPowerNotify.h"

namespace {

// No power-setting notifications outside Windows.
class TNoPowerSettingFunctions : public IPowerSettingFunctions {
public:
  // Version 0 counts as older than 6, so GetPowerEventCapabilities offers suspend and resume only,
  // and LoadPowerSettingFunctions returns false.
  uint32_t WindowsMajorVersion() override { return 0; }
  bool LoadUser32() override { return false; }
  bool Loaded() override { return false; }
  bool HasRegister() override { return false; }
  bool HasUnregister() override { return false; }
  uintptr_t Register(TWindowHandle, const TGuid&) override { return 0; }
  void Unregister(uintptr_t) override {}
  uint32_t LastError() override { return 0; }
};

}  // namespace

IPowerSettingFunctions& PlatformPowerSettingFunctions() {
  static TNoPowerSettingFunctions functions;
  return functions;
}
