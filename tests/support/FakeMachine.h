// The machine as the measuring events see it, scripted by the tests: the user's input, the power
// status, the desktop's windows and the power-setting functions. Each fake installs itself for
// its lifetime; declare it after the simulated loop. Ticks are the loop's clock.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/SysUtils.h"
#include "services/uFullScreenDetector.h"
#include "services/uInputActivity.h"
#include "services/uMessageLoop.h"
#include "services/uPowerNotify.h"
#include "services/uPowerStatus.h"

class TFakeInputActivity : public IInputActivitySystem {
public:
  TFakeInputActivity() : FPrevious(SetInputActivitySystem(this)) {}
  ~TFakeInputActivity() override { SetInputActivitySystem(FPrevious); }

  // A key press now: the last-input tick moves, and the hooks (when installed) see it.
  void Press() {
    LastInput = Now32();
    if (HooksInstalled) ReportInputActivity(TInputActivityKind::iakKeyboard);
  }

  bool GetLastInputTick(uint32_t& tick) override {
    if (BeforeStamp) BeforeStamp();
    if (!LastInput) return false;
    tick = *LastInput;
    if (AfterStamp) AfterStamp();
    return true;
  }
  void InstallHooks() override { HooksInstalled = true, ++Installs; }
  void RemoveHooks() override { HooksInstalled = false; }
  void LoadInactivityLibrary() override {
    if (!LibraryPresent) throw Exception("Failed to load INACTIVITY.DLL. File might be missing");
    LibraryLoaded = true;
  }
  bool InactivityLibraryLoaded() override { return LibraryLoaded; }
  void StartHook() override { ++LibraryWatchers; }
  void StopHook() override { --LibraryWatchers; }
  uint32_t LibraryCurrentTime() override { return Now32(); }
  // As the program's library answers: since the later of the last input and the stamp.
  uint32_t LibraryElapsedTime(uint32_t stamp) override {
    uint32_t since = Now32() - stamp;
    if (LastInput && Now32() - *LastInput < since) since = Now32() - *LastInput;
    return since;
  }

  std::optional<uint32_t> LastInput = 0;  // nullopt: GetLastInputInfo fails
  // Run inside GetLastInputTick, before or after it takes the stamp: input (or time) that comes
  // while the engine reads.
  std::function<void()> BeforeStamp, AfterStamp;
  bool HooksInstalled = false;
  int Installs = 0;
  bool LibraryPresent = true, LibraryLoaded = false;
  int LibraryWatchers = 0;

private:
  static uint32_t Now32() { return static_cast<uint32_t>(MessageLoop().TickCount64()); }
  IInputActivitySystem* FPrevious;
};

class TFakePowerStatus : public IPowerStatusSource {
public:
  TFakePowerStatus() : FPrevious(SetPowerStatusSource(this)) {}
  ~TFakePowerStatus() override { SetPowerStatusSource(FPrevious); }
  bool ReadPowerStatus(TSystemPowerReading& reading) override {
    ++Reads;
    if (!Reading) return false;
    reading = *Reading;
    return true;
  }
  std::optional<TSystemPowerReading> Reading;  // nullopt: the call fails
  int Reads = 0;

private:
  IPowerStatusSource* FPrevious;
};

class TFakeDesktop : public IDesktopWindows {
public:
  static constexpr TWindowHandle kShell = 1, kDesktopView = 2, kVideo = 3, kEditor = 4;

  TFakeDesktop() : FPrevious(SetDesktopWindows(this)) {}
  ~TFakeDesktop() override { SetDesktopWindows(FPrevious); }

  TWindowHandle ForegroundWindow() override { return Foreground; }
  TWindowHandle ShellWindow() override { return Shell; }
  bool HasChildOfClass(TWindowHandle window, const char* className) override {
    return window == kDesktopView && std::string(className) == "SHELLDLL_DefView";
  }
  bool GetWindowRect(TWindowHandle window, TScreenRect& rect) override {
    if (window == kVideo) rect = VideoRect;
    else if (window == kEditor) rect = {0, 0, 1920, 1040};  // maximised above the task bar
    else rect = Monitors.front();
    return window != 0 && !RectFails;
  }
  std::vector<TScreenRect> MonitorBounds() override { return Monitors; }

  TWindowHandle Foreground = kEditor;
  TWindowHandle Shell = kShell;
  TScreenRect VideoRect{0, 0, 1920, 1080};
  bool RectFails = false;
  std::vector<TScreenRect> Monitors{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};

private:
  IDesktopWindows* FPrevious;
};

class TFakePowerSettings : public IPowerSettingFunctions {
public:
  TFakePowerSettings() : FPrevious(SetPowerSettingFunctions(this)) {}
  ~TFakePowerSettings() override { SetPowerSettingFunctions(FPrevious); }

  uint32_t WindowsMajorVersion() override { return Major; }
  bool LoadUser32() override { return LibraryLoaded = LibraryPresent; }
  bool Loaded() override { return LibraryLoaded; }
  bool HasRegister() override { return RegisterPresent; }
  bool HasUnregister() override { return true; }
  uintptr_t Register(TWindowHandle window, const TGuid& setting) override {
    if (RefuseWith) return 0;
    Registered.push_back(window);
    return 0x100 + Registered.size();
  }
  void Unregister(uintptr_t handle) override { Unregistered.push_back(handle); }
  uint32_t LastError() override { return RefuseWith; }

  uint32_t Major = 10;
  bool LibraryPresent = true, LibraryLoaded = false, RegisterPresent = true;
  uint32_t RefuseWith = 0;  // not 0: Register fails with this error code
  std::vector<TWindowHandle> Registered;
  std::vector<uintptr_t> Unregistered;

private:
  IPowerSettingFunctions* FPrevious;
};

// A power broadcast as Windows sends it to every top-level window; the setting lives as long as
// the object, so post it and run the loop before it goes.
struct TLidBroadcast {
  explicit TLidBroadcast(uint8_t data, uint32_t length = 1, TGuid setting = kGuidLidSwitchStateChange)
      : Setting{setting, length, {data}} {}
  intptr_t LParam() const { return reinterpret_cast<intptr_t>(&Setting); }
  TPowerBroadcastSetting Setting;
};
