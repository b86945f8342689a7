/*
 * Builds the list of quick actions from a table whose rows join an ID, a caption and a function
 * that makes an action. The functions come from two templates, one for a type's defaults and one
 * that also sets a single field of its settings record, so a row needs no class of its own. No
 * action is made while the list is built: TZeQuickAction keeps the function pointer and calls it
 * at each Execute, so a run doesn't inherit anything from the action object of an earlier one.
 */
#include "core/uPlannerQuickActions.h"

#include "items/actions/uActionAlarm.h"
#include "items/actions/uActionHangUp.h"
#include "items/actions/uActionHibernate.h"
#include "items/actions/uActionLock.h"
#include "items/actions/uActionLogoff.h"
#include "items/actions/uActionMonitor.h"
#include "items/actions/uActionReboot.h"
#include "items/actions/uActionScreenSaver.h"
#include "items/actions/uActionShutdown.h"
#include "items/actions/uActionSleep.h"
#include "items/actions/uActionVolume.h"

namespace {

constexpr TResourceString name_action_shutdown{"uplanneractions.name_action_shutdown", "Shutdown"};
constexpr TResourceString name_action_reboot{"uplanneractions.name_action_reboot", "Reboot"};
constexpr TResourceString name_action_logoff{"uplanneractions.name_action_logoff", "Logoff"};
constexpr TResourceString name_action_lock{"uplanneractions.name_action_lock", "Lock Workstation"};
constexpr TResourceString name_action_sleep{"uplanneractions.name_action_sleep", "Sleep"};
constexpr TResourceString name_action_hibernate{"uplanneractions.name_action_hibernate", "Hibernate"};
// The monitor and volume entries have captions of their own because they name one setting of the
// type; the two volume rows share a type and differ only in Mute.
constexpr TResourceString name_qaction_monitoroff{"uplannerquickactions.name_qaction_monitoroff", "Turn Off Monitor"};
constexpr TResourceString name_action_screensaver{"uplanneractions.name_action_screensaver", "Screen Saver"};
constexpr TResourceString name_qaction_volumemute{"uplannerquickactions.name_qaction_volumemute", "Mute Volume"};
constexpr TResourceString name_qaction_volumeunmute{"uplannerquickactions.name_qaction_volumeunmute",
                                                    "Unmute Volume"};
constexpr TResourceString name_action_hangup{"uplanneractions.name_action_hangup", "Hang Up"};
constexpr TResourceString name_action_alarm{"uplanneractions.name_action_alarm", "Alarm"};

// A new action of the type with its defaults.
template <typename TAction>
std::unique_ptr<TZeActionObject> MakeAction() {
  // Create returns a pointer to TAction, so its address doesn't fit TMakeAction; this wrapper
  // converts the result to the base type.
  return TZeActionObject::Create<TAction>();
}

// A new action of the type with one field of its settings record set to Value.
template <typename TAction, auto Field, auto Value>
std::unique_ptr<TZeActionObject> MakeActionWith() {
  // Field and Value are template arguments, so each instantiation is a plain function without
  // captures, which a TMakeAction pointer can hold.
  std::unique_ptr<TAction> action = TZeActionObject::Create<TAction>();
  // Changes a copy of the whole record, so the fields other than Field keep the values that
  // SetDefaults gave them.
  typename TAction::TConfig config = action->Config();
  config.*Field = Value;
  action->SetConfig(config);
  return action;
}

}  // namespace

TZeQuickActions CreateQuickActions() {
  using TShutdown = TZeActionShutdown::TConfig;
  using TSleep = TZeActionSleep::TConfig;
  struct {
    const char* ID;
    // A reference is enough here: the captions are constants of the namespace, and TZeQuickAction
    // copies the one it gets.
    const TResourceString& Caption;
    TZeQuickAction::TMakeAction MakeAction;
  } const table[] = {
      {"Shutdown", name_action_shutdown, MakeActionWith<TZeActionShutdown, &TShutdown::Force, false>},
      {"Reboot", name_action_reboot, MakeActionWith<TZeActionReboot, &TShutdown::Force, false>},
      {"Logoff", name_action_logoff, MakeActionWith<TZeActionLogoff, &TZeActionLogoff::TConfig::Force, false>},
      {"Lock", name_action_lock, MakeAction<TZeActionLock>},
      {"Sleep", name_action_sleep, MakeActionWith<TZeActionSleep, &TSleep::Force, false>},
      {"Hibernate", name_action_hibernate, MakeActionWith<TZeActionHibernate, &TSleep::Force, false>},
      {"MonitorOff", name_qaction_monitoroff,
       MakeActionWith<TZeActionMonitor, &TMonitorConfig::Action, TMonitorAction::maTurnOff>},
      {"ScreenSaver", name_action_screensaver,
       MakeActionWith<TZeActionScreenSaver, &TZeActionScreenSaver::TConfig::UseCustom, false>},
      {"VolumeMute", name_qaction_volumemute, MakeActionWith<TZeActionVolume, &TZeActionVolume::TConfig::Mute, true>},
      {"VolumeUnmute", name_qaction_volumeunmute,
       MakeActionWith<TZeActionVolume, &TZeActionVolume::TConfig::Mute, false>},
      {"HangUp", name_action_hangup, MakeAction<TZeActionHangUp>},
      {"Alarm", name_action_alarm, MakeAction<TZeActionAlarm>},
  };
  TZeQuickActions actions;
  for (const auto& row : table) actions.push_back(std::make_unique<TZeQuickAction>(row.ID, row.Caption, row.MakeAction));
  return actions;
}
