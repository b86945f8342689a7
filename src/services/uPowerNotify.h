// Power broadcasts as program events: the system is about to suspend, it resumed, the lid opened,
// the lid closed. A monitor owns a hidden top-level window (message-only windows get no
// broadcasts) and registers for the lid-switch setting when asked.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "lib/SysUtils.h"
#include "services/uWindowMessenger.h"

enum class TPowerEvent : uint8_t { peSuspend, peResume, peLidOpened, peLidClosed };

// A set of these bits.
using TPowerNotifications = uint8_t;
constexpr TPowerNotifications pnSuspendResume = 1, pnLidSwitch = 2;

constexpr uint32_t kWmPowerBroadcast = 0x218;
constexpr uintptr_t kPbtApmSuspend = 4, kPbtApmStandby = 5, kPbtApmResumeStandby = 8, kPbtApmResumeAutomatic = 18,
                    kPbtPowerSettingChange = 0x8013;

// The layout of a Windows GUID.
struct TGuid {
  uint32_t Data1;
  uint16_t Data2, Data3;
  uint8_t Data4[8];
  bool operator==(const TGuid&) const = default;
};
// The lid-switch setting (GUID_LIDSWITCH_STATE_CHANGE); its data byte is 0 for closed and 1 for open.
constexpr TGuid kGuidLidSwitchStateChange{0xBA3E0F4D, 0xB817, 0x4094, {0xA2, 0xD1, 0xD5, 0x63, 0x79, 0xE6, 0xA0, 0xF3}};

// What LParam of a power-setting broadcast points to (the layout of POWERBROADCAST_SETTING).
struct TPowerBroadcastSetting {
  TGuid PowerSetting;
  uint32_t DataLength;
  uint8_t Data[1];
};

class EPowerEventMonitorError : public Exception {
public:
  using Exception::Exception;
};

// The power-setting functions of Windows, which the program loads by name from "user32.dll".
class IPowerSettingFunctions {
public:
  virtual ~IPowerSettingFunctions() = default;
  virtual uint32_t WindowsMajorVersion() = 0;
  // Loads the library when it is not loaded yet and looks the two functions up; false when the
  // library cannot be loaded. Loaded() tells whether it is there.
  virtual bool LoadUser32() = 0;
  virtual bool Loaded() = 0;
  virtual bool HasRegister() = 0;
  virtual bool HasUnregister() = 0;
  // RegisterPowerSettingNotification for a window; 0 when refused (LastError tells why).
  virtual uintptr_t Register(TWindowHandle window, const TGuid& setting) = 0;
  virtual void Unregister(uintptr_t handle) = 0;
  virtual uint32_t LastError() = 0;
};

// The installed functions, else the platform's own (on Linux: none can be loaded).
IPowerSettingFunctions& PowerSettingFunctions();
// Installs functions for tests (not owned) and returns the ones it replaces; nullptr uninstalls.
IPowerSettingFunctions* SetPowerSettingFunctions(IPowerSettingFunctions* functions);
IPowerSettingFunctions& PlatformPowerSettingFunctions();

// False on Windows 5.x and older, or when "user32.dll" cannot be loaded.
bool LoadPowerSettingFunctions();
bool PowerSettingLibraryLoaded();
// Suspend and resume everywhere; the lid switch from Windows Vista on.
TPowerNotifications GetPowerEventCapabilities();

class TPowerEventMonitor {
public:
  TPowerEventMonitor() = default;
  ~TPowerEventMonitor();
  TPowerEventMonitor(const TPowerEventMonitor&) = delete;
  TPowerEventMonitor& operator=(const TPowerEventMonitor&) = delete;

  // Stops, makes the window and, with pnLidSwitch, registers for the lid switch. Raises
  // EPowerEventMonitorError; the window then stays until the next Stop. Suspend and resume are
  // reported whatever the flags.
  void Start(TPowerNotifications notifications);
  // Unregisters and frees the window; safe when not started. The handler may call it.
  void Stop();

  bool Active() const { return FActive; }
  TWindowHandle WindowHandle() const { return FMessenger ? FMessenger->Handle() : 0; }

  // Runs on the GUI thread for every broadcast that maps to an event; it must not free the monitor.
  std::function<void(TPowerEvent event)> OnPowerEvent;

private:
  bool HandleMessage(TMessage& message);

  bool FActive = false;
  std::unique_ptr<TWindowMessenger> FMessenger;
  uintptr_t FNotificationHandle = 0;
  int FHandling = 0;                           // depth of HandleMessage calls under way
  std::unique_ptr<TWindowMessenger> FRetired;  // stopped inside its own handler; freed on return
};
