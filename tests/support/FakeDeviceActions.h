// The operations of the monitor, screen-saver, volume and hang-up actions for tests: each call is
// recorded and answered; nothing reaches Windows. Each fake installs itself for its lifetime.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "items/actions/uActionHangUp.h"
#include "services/uAudioMute.h"
#include "services/uDisplayUtils.h"

class TFakeDisplayPower : public IDisplayPower {
public:
  enum class TOperation { MonitorOff, MonitorOn, ScreenSaver, RunFile };
  struct TCall {
    TOperation Operation;
    std::string FileName;
    bool operator==(const TCall&) const = default;
  };

  TFakeDisplayPower() : FPrevious(SetDisplayPower(this)) {}
  ~TFakeDisplayPower() override { SetDisplayPower(FPrevious); }

  bool SetMonitorPower(bool turnOn) override {
    return Record({turnOn ? TOperation::MonitorOn : TOperation::MonitorOff});
  }
  bool StartScreenSaver() override { return Record({TOperation::ScreenSaver}); }
  bool RunScreenSaverFile(const std::string& fileName) override { return Record({TOperation::RunFile, fileName}); }

  std::vector<TCall> Calls;
  bool Result = true;
  // Runs in each call before it is answered (it may raise in the call's place).
  std::function<void()> WhileCalled;

private:
  bool Record(TCall call) {
    Calls.push_back(std::move(call));
    if (WhileCalled) WhileCalled();
    return Result;
  }
  IDisplayPower* FPrevious;
};

class TFakeMasterMute : public IMasterMute {
public:
  TFakeMasterMute() : FPrevious(SetMasterMuteOperation(this)) {}
  ~TFakeMasterMute() override { SetMasterMuteOperation(FPrevious); }
  bool SetMasterMute(bool mute) override {
    Calls.push_back(mute);
    return Result;
  }
  std::vector<bool> Calls;  // the Mute of each call
  bool Result = true;

private:
  IMasterMute* FPrevious;
};

// Open connections numbered by their handles; hanging up one of Failing fails.
class TFakeDialUpConnections : public IDialUpConnections {
public:
  TFakeDialUpConnections() : FPrevious(SetDialUpConnections(this)) {}
  ~TFakeDialUpConnections() override { SetDialUpConnections(FPrevious); }

  bool Enumerate(size_t capacity, std::vector<uintptr_t>& connections) override {
    connections.clear();
    if (!EnumerateWorks || Open.size() > capacity) return false;
    connections = Open;
    return true;
  }
  bool HangUp(uintptr_t connection) override {
    HungUp.push_back(connection);
    return !Failing.count(connection);
  }
  void Pause(uint32_t milliseconds) override { Pauses.push_back(milliseconds); }

  std::vector<uintptr_t> Open;
  std::set<uintptr_t> Failing;
  bool EnumerateWorks = true;
  std::vector<uintptr_t> HungUp;
  std::vector<uint32_t> Pauses;

private:
  IDialUpConnections* FPrevious;
};
