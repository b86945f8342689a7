#include "items/uItemTypes.h"

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uQuickActionRegistry.h"
#include "items/actions/uActionAlarm.h"
#include "items/actions/uActionCloseWindow.h"
#include "items/actions/uActionHangUp.h"
#include "items/actions/uActionHibernate.h"
#include "items/actions/uActionKillProcess.h"
#include "items/actions/uActionLock.h"
#include "items/actions/uActionLogoff.h"
#include "items/actions/uActionMessage.h"
#include "items/actions/uActionMonitor.h"
#include "items/actions/uActionOpenFile.h"
#include "items/actions/uActionPlaySound.h"
#include "items/actions/uActionReboot.h"
#include "items/actions/uActionRunPreset.h"
#include "items/actions/uActionRunProgram.h"
#include "items/actions/uActionScreenSaver.h"
#include "items/actions/uActionScreenshot.h"
#include "items/actions/uActionShutdown.h"
#include "items/actions/uActionSleep.h"
#include "items/actions/uActionUtilities.h"
#include "items/actions/uActionVolume.h"
#include "items/events/uEventBattery.h"
#include "items/events/uEventCPUUsage.h"
#include "items/events/uEventCountdown.h"
#include "items/events/uEventFileSize.h"
#include "items/events/uEventFullScreen.h"
#include "items/events/uEventHardDiskUsage.h"
#include "items/events/uEventLid.h"
#include "items/events/uEventNetworkUsage.h"
#include "items/events/uEventOnTime.h"
#include "items/events/uEventPingStops.h"
#include "items/events/uEventPort.h"
#include "items/events/uEventProcess.h"
#include "items/events/uEventProgramOutput.h"
#include "items/events/uEventUserInactive.h"
#include "items/events/uEventWeekly.h"
#include "items/events/uEventWinampStops.h"
#include "items/events/uEventWindow.h"
#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString name_qaction_monitoroff{"uplannerquickactions.name_qaction_monitoroff", "Turn Off Monitor"};
constexpr TResourceString name_qaction_volumemute{"uplannerquickactions.name_qaction_volumemute", "Mute Volume"};
constexpr TResourceString name_qaction_volumeunmute{"uplannerquickactions.name_qaction_volumeunmute", "Unmute Volume"};

// A new action of the type with its defaults.
template <typename TAction>
std::unique_ptr<TZeActionObject> MakeAction() {
  return TZeActionObject::Create<TAction>();
}

// A new action of the type with one field of its settings record set to Value.
template <typename TAction, auto Field, auto Value>
std::unique_ptr<TZeActionObject> MakeActionWith() {
  std::unique_ptr<TAction> action = TZeActionObject::Create<TAction>();
  typename TAction::TConfig config = action->Config();
  config.*Field = Value;
  action->SetConfig(config);
  return action;
}

}  // namespace

void RegisterEventTypes() {
  FreeEventList(EventTypes);
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventCountdown>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventOnTime>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWeekly>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWinampStops>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventCPUUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventNetworkUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventHardDiskUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventUserInactive>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventBattery>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWindow>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventProcess>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventProgramOutput>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventPingStops>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventPort>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventFileSize>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventLid>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventFullScreen>());
}

void RegisterActionTypes() {
  FreeActionList(ActionTypes);
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionShutdown>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionReboot>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionLogoff>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionLock>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionSleep>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionHibernate>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionMonitor>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionScreenSaver>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionScreenshot>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionVolume>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionHangUp>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionAlarm>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionMessage>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionPlaySound>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionRunProgram>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionOpenFile>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionCloseWindow>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionKillProcess>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionUtilities>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionRunPreset>());
}

void RegisterQuickActions() {
  FreeQuickActionList();
  using TShutdown = TZeActionShutdown::TConfig;
  using TSleep = TZeActionSleep::TConfig;
  struct {
    const char* ID;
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
  for (const auto& row : table) AddQuickAction(std::make_unique<TZeQuickAction>(row.ID, row.Caption, row.MakeAction));
}
