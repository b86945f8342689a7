#include "items/actions/uActionScreenSaver.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uDisplayUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uMiscUtils.h"

namespace {

constexpr TResourceString sactionusecustomscreensaverpath{"uplanneractions.sactionusecustomscreensaverpath",
                                                          "Use custom: %s"};
constexpr TResourceString sactionusesystemscreensaver{"uplanneractions.sactionusesystemscreensaver",
                                                      "Use system screen saver"};

constexpr uint32_t kSettleMilliseconds = 500;

}  // namespace

std::string TZeActionScreenSaver::GetDescription() const {
  // The path appears as stored: "%WINDIR%\my.scr" is shown with its reference, and only Execute
  // expands it.
  if (FConfig.UseCustom) return Format(sactionusecustomscreensaverpath.Str(), {FConfig.CustomPath});
  return sactionusesystemscreensaver;
}

const TSettingsKeys<TScreenSaverConfig>& TZeActionScreenSaver::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>().Add("UseCustom", &TConfig::UseCustom).Add("CustomPath", &TConfig::CustomPath);
  return keys;
}

bool TZeActionScreenSaver::Execute(TActionRequest&) {
  // The wait comes before the choice, so it delays the system's screen saver as well as a custom
  // one.
  WaitWithMessages(kSettleMilliseconds);
  if (FConfig.UseCustom)
    return DisplayPower().RunScreenSaverFile(GetEnvironmentVariableExpander().Expand(FConfig.CustomPath));
  return DisplayPower().StartScreenSaver();
}

void TZeActionScreenSaver::InitNames() {
  FID = "ScreenSaver";
  FName = name_action_screensaver;
}
