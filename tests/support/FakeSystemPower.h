// Power operations for tests: each call is recorded and answered with Result; nothing reaches
// Windows. Installs itself for its lifetime.
#pragma once
#include <string>
#include <vector>

#include "items/actions/uSystemPower.h"

// Each of the three operations appends one TCall to Calls and returns Result, so a test reads the
// requests afterwards in the order they were made. The constructor keeps the service that
// SetSystemPower returned and the destructor puts it back, so nested fakes must end in reverse
// order.
class TFakeSystemPower : public ISystemPower {
public:
  enum class TOperation { Shutdown, Suspend, Lock };
  struct TCall {
    TOperation Operation;
    // An operation leaves the fields it does not take at these defaults, so whole calls compare
    // with ==: a lock equals {TOperation::Lock}.
    TShutdownKind Kind = skPowerOff;
    TShutdownOptions Options = 0;
    std::string Message;
    bool Hibernate = false, Force = false, DisableWakeEvent = false;
    bool operator==(const TCall&) const = default;
  };

  TFakeSystemPower() : FPrevious(SetSystemPower(this)) {}
  ~TFakeSystemPower() override { SetSystemPower(FPrevious); }

  bool ShutdownSystem(TShutdownKind kind, TShutdownOptions options, const std::string& message) override {
    Calls.push_back({TOperation::Shutdown, kind, options, message});
    return Result;
  }
  bool SuspendSystem(bool hibernate, bool force, bool disableWakeEvent) override {
    // The values before the suspend flags repeat the defaults of TCall.
    Calls.push_back({TOperation::Suspend, skPowerOff, 0, "", hibernate, force, disableWakeEvent});
    return Result;
  }
  bool LockComputer() override {
    Calls.push_back({TOperation::Lock});
    return Result;
  }

  std::vector<TCall> Calls;
  bool Result = true;

private:
  ISystemPower* FPrevious;
};
