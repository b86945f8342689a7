// The port event: tests at a fixed interval, on a worker thread, whether a TCP connection to a
// host and port opens, and is triggered once the port has been found closed, or open, a given
// number of times in a row. The flag follows the count, checked every second.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/uItemConfig.h"
#include "services/uPortCheckService.h"

// Other values load as they are but never count and describe nothing.
enum class TPortTrigger : uint8_t {
  prtClosed = 1,  // count failed connects
  prtOpen = 2,    // count successful connects
};

struct TPortConfig {
  std::string Host;             // host name or dotted IPv4 address
  uint16_t Port = 80;           // TCP port
  int32_t ConnectTimeout = 10;  // seconds one connect test may take
  int32_t CheckInterval = 10;   // seconds between test requests
  int32_t TriggerCount = 1;     // consecutive results in the awaited state needed
  TPortTrigger TriggerType = TPortTrigger::prtClosed;
};

class TZeEventPort : public TZeConfigEvent<TPortConfig> {
public:
  ~TZeEventPort() override;

  std::string GetStatusText() const override;
  std::string GetDescription() const override;

protected:
  // Every key reads the empty text or 0 when absent; "Port" keeps the low 16 bits of its integer.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Raises when a worker still runs. An interval, time-out or count of 0 or less becomes 1, and
  // stays so in the settings. The first test is asked for at once.
  void DoStart() override;
  // The worker is let go without waiting: a test in flight ends early and its result is dropped.
  void DoStop() override;
  void DoTimer() override;

private:
  void StartCheckService();
  void StopCheckService();
  void CheckResult(const TPortCheckWorker::TResult& result);

  int32_t FCounter = 0;         // consecutive results in the awaited state
  bool FHasResult = false;      // a result has come since the start
  bool FLastOpen = false;       // the last test connected
  uint64_t FLastCheckTick = 0;  // when the last reported test began
  std::unique_ptr<TPortCheckWorker> FWorker;
  TTimerEx FCheckTimer;  // asks the worker for a test every CheckInterval seconds
};
