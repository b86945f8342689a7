/*
 * Holds the part of the kill-process action that all platforms share: description, setting and
 * names. Execute is defined in a separate source for each platform, so a build must link exactly
 * one of them.
 */
#include "items/actions/uActionKillProcess.h"

#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString name_action_killprocess{"uplanneractions.name_action_killprocess", "Kill Process"};

}  // namespace

std::string TZeActionKillProcess::GetDescription() const { return "\"" + FConfig.ProcessName + "\""; }

const TSettingsKeys<TKillProcessConfig>& TZeActionKillProcess::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("ProcessName", &TConfig::ProcessName);
  return keys;
}

void TZeActionKillProcess::InitNames() {
  FID = "KillProcess";
  FName = name_action_killprocess;
}
