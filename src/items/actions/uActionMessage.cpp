#include "items/actions/uActionMessage.h"

#include <stdexcept>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_action_message{"uplanneractions.name_action_message", "Message"};
constexpr TResourceString sactionnumseconds{"uplanneractions.sactionnumseconds", "%s seconds"};
constexpr TResourceString sactionnumminutes{"uplanneractions.sactionnumminutes", "%s minutes"};
constexpr TResourceString sactionmessageforperiodoftime{"uplanneractions.sactionmessageforperiodoftime",
                                                        "Message \"%s\" for %s"};
constexpr TResourceString sactionoptionminimizeall{"uplanneractions.sactionoptionminimizeall", "(minimize all)"};
constexpr TResourceString sactionoptionontop{"uplanneractions.sactionoptionontop", "(on top)"};
constexpr TResourceString sactionoptionnocancel{"uplanneractions.sactionoptionnocancel", "(no cancel)"};
constexpr TResourceString sactionoptionnorestart{"uplanneractions.sactionoptionnorestart", "(no restart)"};
constexpr TResourceString sactionoptionnoexit{"uplanneractions.sactionoptionnoexit", "(no exit)"};

IMessageActionDialog* installedDialog = nullptr;

// "59 seconds", "1 minutes", "1 minutes 30 seconds": the texts as they stand, without singulars.
std::string TimeText(int32_t seconds) {
  // Zero and negative numbers also take this branch: -5 reads "-5 seconds".
  if (seconds < 60) return Format(sactionnumseconds.Str(), {IntToStr(seconds)});
  std::string text = Format(sactionnumminutes.Str(), {IntToStr(seconds / 60)});
  // Full minutes get no seconds part, so 120 gives "2 minutes". There is no unit above minutes:
  // 3725 gives "62 minutes 5 seconds".
  if (seconds % 60 > 0) text += " " + Format(sactionnumseconds.Str(), {IntToStr(seconds % 60)});
  return text;
}

}  // namespace

IMessageActionDialog& MessageActionDialog() {
  if (!installedDialog) throw std::logic_error("No message dialog is installed");
  return *installedDialog;
}

IMessageActionDialog* SetMessageActionDialog(IMessageActionDialog* dialog) {
  // Handing back the previous dialog lets a caller, such as a test, put it back afterwards.
  IMessageActionDialog* previous = installedDialog;
  installedDialog = dialog;
  return previous;
}

std::string TZeActionMessage::GetDescription() const {
  std::string text =
      Format(sactionmessageforperiodoftime.Str(), {EllipsizeText(FConfig.Text, 20), TimeText(FConfig.Seconds)});
  const std::pair<bool, const TResourceString&> options[] = {
      {FConfig.MinimizeAllWindows, sactionoptionminimizeall},
      {FConfig.StayOnTop, sactionoptionontop},
      {FConfig.DisableCancel, sactionoptionnocancel},
      {FConfig.DisableRestart, sactionoptionnorestart},
      {FConfig.DisableExit, sactionoptionnoexit},
  };
  for (const auto& [set, option] : options) {
    if (set) text += " " + option.Str();
  }
  return text;
}

const TSettingsKeys<TMessageConfig>& TZeActionMessage::SettingsKeys() const {
  // The quoted keys are the names used in settings strings; after renaming one, strings saved
  // earlier no longer match it.
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Text", &TConfig::Text)
                               .Add("Seconds", &TConfig::Seconds)
                               .Add("MinimizeAllWindows", &TConfig::MinimizeAllWindows)
                               .Add("DisableRestart", &TConfig::DisableRestart)
                               .Add("DisableCancel", &TConfig::DisableCancel)
                               .Add("DisableExit", &TConfig::DisableExit)
                               .Add("StayOnTop", &TConfig::StayOnTop);
  return keys;
}

bool TZeActionMessage::Execute(TActionRequest& request) {
  if (FConfig.MinimizeAllWindows) MinimizeAllWindows();
  uint8_t choice = MessageActionDialog().ShowMessageDialog({.Text = FConfig.Text,
                                                            .Seconds = FConfig.Seconds,
                                                            .DisableCancel = FConfig.DisableCancel,
                                                            .DisableRestart = FConfig.DisableRestart,
                                                            .DisableExit = FConfig.DisableExit,
                                                            .StayOnTop = FConfig.StayOnTop});
  switch (choice) {
    case mcCancel:
      request = arStopPlanner;
      break;
    case mcRestart:
      request = arRestartPlanner;
      break;
    case mcExit:
      request = arCloseApplication;
      break;
    default:
      break;  // the time ran out or OK: the next action runs
  }
  return true;
}

void TZeActionMessage::InitNames() {
  FID = "Message";
  FName = name_action_message;
}
