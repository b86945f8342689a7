#include "services/uPowerNotify.h"

#include <optional>
#include <string>

namespace {

IPowerSettingFunctions* InstalledFunctions = nullptr;

std::optional<TPowerEvent> EventOf(const TMessage& message) {
  switch (message.WParam) {
    case kPbtApmSuspend:
    case kPbtApmStandby:
      return TPowerEvent::peSuspend;
    case kPbtApmResumeStandby:
    case kPbtApmResumeAutomatic:
      return TPowerEvent::peResume;
    case kPbtPowerSettingChange: {
      const auto* setting = reinterpret_cast<const TPowerBroadcastSetting*>(message.LParam);
      // The pointer is tested before it is read, and the length before the data byte. Other
      // settings give no event.
      if (!setting || !(setting->PowerSetting == kGuidLidSwitchStateChange) || setting->DataLength == 0) break;
      if (setting->Data[0] == 0) return TPowerEvent::peLidClosed;
      if (setting->Data[0] == 1) return TPowerEvent::peLidOpened;
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

IPowerSettingFunctions& PowerSettingFunctions() {
  return InstalledFunctions ? *InstalledFunctions : PlatformPowerSettingFunctions();
}

IPowerSettingFunctions* SetPowerSettingFunctions(IPowerSettingFunctions* functions) {
  IPowerSettingFunctions* previous = InstalledFunctions;
  InstalledFunctions = functions;
  return previous;
}

bool LoadPowerSettingFunctions() {
  IPowerSettingFunctions& functions = PowerSettingFunctions();
  // A platform that reports version 0 ends here too, without trying to load anything.
  if (functions.WindowsMajorVersion() <= 5) return false;
  return functions.LoadUser32();
}

bool PowerSettingLibraryLoaded() { return PowerSettingFunctions().Loaded(); }

TPowerNotifications GetPowerEventCapabilities() {
  return PowerSettingFunctions().WindowsMajorVersion() < 6 ? pnSuspendResume : pnSuspendResume | pnLidSwitch;
}

TPowerEventMonitor::~TPowerEventMonitor() { Stop(); }

void TPowerEventMonitor::Start(TPowerNotifications notifications) {
  Stop();
  FMessenger = std::make_unique<TWindowMessenger>([this](TMessage& message) { return HandleMessage(message); });
  if (notifications & pnLidSwitch) {
    IPowerSettingFunctions& functions = PowerSettingFunctions();
    if (!functions.Loaded() && !LoadPowerSettingFunctions())
      throw EPowerEventMonitorError("Power setting notifications are not available on this platform");
    if (!functions.HasRegister())
      throw EPowerEventMonitorError(Format("%s function not found.", {"RegisterPowerSettingNotification"}));
    FNotificationHandle = functions.Register(FMessenger->Handle(), kGuidLidSwitchStateChange);
    if (FNotificationHandle == 0)
      throw EPowerEventMonitorError(
          Format("%s function failed with error code: %s.",
                 {"RegisterPowerSettingNotification", std::to_string(functions.LastError())}));
  }
  FActive = true;
}

void TPowerEventMonitor::Stop() {
  if (FNotificationHandle != 0) {
    IPowerSettingFunctions& functions = PowerSettingFunctions();
    if (functions.HasUnregister()) functions.Unregister(FNotificationHandle);
    FNotificationHandle = 0;
  }
  // The window's handler may be running this: its messenger lives until the handler returns.
  if (FHandling > 0) FRetired = std::move(FMessenger);
  FMessenger.reset();
  FActive = false;
}

bool TPowerEventMonitor::HandleMessage(TMessage& message) {
  if (message.Msg != kWmPowerBroadcast) return false;
  // Each power broadcast is answered as processed, even one that maps to no event.
  message.Result = 1;
  std::optional<TPowerEvent> event = EventOf(message);
  if (event && OnPowerEvent) {
    // A count rather than a flag, because a handler that pumps messages can be entered again.
    ++FHandling;
    try {
      OnPowerEvent(*event);
    } catch (...) {
      // Without this an exception would leave the count raised, and a later Stop would take itself
      // to be inside a handler.
      --FHandling;
      throw;
    }
    --FHandling;
  }
  // Nothing of the messenger is touched after this: the calls that led here only return.
  if (FHandling == 0) FRetired.reset();
  return true;
}
