// The lid event: met from the lid notification that matches its setting (closes or opens) until
// the opposite one arrives. It has no check: its own power monitor reports the lid.
#pragma once
#include <memory>
#include <string>

#include "core/uItemConfig.h"
#include "services/uPowerNotify.h"

struct TLidConfig {
  bool Closes = true;  // false: the opening of the lid
};

class TZeEventLid : public TZeConfigEvent<TLidConfig> {
public:
  // "Waiting" while active with its monitor started, "Not working" while active without it.
  std::string GetStatusText() const override;
  // "Closes" or "Opens".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Starts the monitor for the lid switch; its EPowerEventMonitorError fails the start.
  void DoStart() override;
  void DoStop() override;

private:
  void PowerEvent(TPowerEvent event);

  // Lives as long as the event; started and stopped with it.
  std::unique_ptr<TPowerEventMonitor> FPowerMonitor;
};
