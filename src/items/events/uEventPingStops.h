// The ping event: pings a host at a fixed interval on a worker thread and is triggered while the
// host has stayed silent, or has kept answering, for a given number of seconds. The flag follows
// the host's state in both directions, checked every second.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/uItemConfig.h"
#include "services/uPing.h"

// Other values load as they are but never fire and describe nothing.
enum class TPingTrigger : uint8_t {
  pngNotResponding = 1,  // fire when silent
  pngResponding = 2,     // fire when answering
};

struct TPingStopsConfig {
  std::string Address;  // host name or dotted IPv4 address
  TPingTrigger TriggerType = TPingTrigger::pngNotResponding;
  int32_t TriggerPeriod = 10;  // seconds the state must last
  int32_t PingInterval = 2;    // seconds between ping requests
};

class TZeEventPingStops : public TZeConfigEvent<TPingStopsConfig> {
public:
  ~TZeEventPingStops() override;

  std::string GetStatusText() const override;
  std::string GetDescription() const override;

protected:
  // "TriggerType" absent reads 1; "TriggerPeriod" absent reads the older "Seconds"; a
  // "PingInterval" below 1 or absent reads 2.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Raises when pings cannot be sent or a worker still runs. A period or interval of 0 or less
  // becomes 1, and stays so in the settings. The first ping is asked for at once.
  void DoStart() override;
  // The worker is let go without waiting: a ping in flight ends on its own, its result dropped.
  void DoStop() override;
  void DoTimer() override;

private:
  void StartPingService();
  void StopPingService();
  void PingResult(const TPingWorker::TResult& result);
  // Whole seconds since the tick.
  int64_t SecondsSince(uint64_t tick) const;

  int32_t FLastRoundTrip = -1;  // ms of the last answered ping; -1 while the host counts as silent
  uint64_t FLastReplyTick = 0;  // the end of the last answered ping
  uint64_t FAliveSince = 0;     // the end of the first answered ping after a silent spell
  uint64_t FDeadSince = 0;      // the start of the first unanswered ping after an answering spell
  std::unique_ptr<TPingWorker> FWorker;
  TTimerEx FPingTimer;  // asks the worker for a ping every PingInterval seconds
};
