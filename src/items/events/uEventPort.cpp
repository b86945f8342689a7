#include "items/events/uEventPort.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"
#include "services/uTimer.h"

namespace {

constexpr TResourceString name_event_port{"uplannerevents.name_event_port", "Port"};
constexpr TResourceString seventportclosedstatement{
    "uplannerevents.seventportclosedstatement",
    "Port \"%s:%s\" is closed for %s consecutive checks, check interval %s seconds, connect timeout %s seconds."};
constexpr TResourceString seventportopenstatement{
    "uplannerevents.seventportopenstatement",
    "Port \"%s:%s\" is open for %s consecutive checks, check interval %s seconds, connect timeout %s seconds."};
constexpr TResourceString seventportopenstatus{"uplannerevents.seventportopenstatus",
                                               "Port is open, checked %s seconds ago."};
constexpr TResourceString seventportclosedstatus{"uplannerevents.seventportclosedstatus",
                                                 "Port is closed, checked %s seconds ago."};
constexpr TResourceString seventtriggercounternumofnum{"uplannerevents.seventtriggercounternumofnum", "Trigger %d/%d."};

}  // namespace

// Drops the worker while the members that CheckResult writes to still exist.
TZeEventPort::~TZeEventPort() { StopCheckService(); }

std::string TZeEventPort::GetStatusText() const {
  // Without a first result there is no state to report, so the text stays empty until then.
  if (!FTimer.Enabled() || !FHasResult) return "";
  uint64_t now = MessageLoop().TickCount64();
  // The age runs from the start of the last check, so it includes the time the check took. The
  // test keeps the unsigned difference from wrapping.
  long long seconds = now > FLastCheckTick ? static_cast<long long>((now - FLastCheckTick) / 1000) : 0;
  std::string status = Format((FLastOpen ? seventportopenstatus : seventportclosedstatus).Str(), {IntToStr(seconds)});
  // Progress is shown only when more than one matching check is needed and at least one has come.
  if (FCounter > 0 && FConfig.TriggerCount > 1)
    status += " " + Format(seventtriggercounternumofnum.Str(), {FCounter, FConfig.TriggerCount});
  return status;
}

std::string TZeEventPort::GetDescription() const {
  // Stays null for a trigger type outside the two known ones, which then gets no description.
  const TResourceString* text = nullptr;
  if (FConfig.TriggerType == TPortTrigger::prtClosed) text = &seventportclosedstatement;
  if (FConfig.TriggerType == TPortTrigger::prtOpen) text = &seventportopenstatement;
  if (!text) return "";
  return Format(text->Str(), {FConfig.Host, IntToStr(FConfig.Port), IntToStr(FConfig.TriggerCount),
                              IntToStr(FConfig.CheckInterval), IntToStr(FConfig.ConnectTimeout)});
}

// The port has its own load step because its field holds 16 bits: a stored 65,616 reads as 80.
const TSettingsKeys<TPortConfig>& TZeEventPort::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>()
          .Add("Host", &TConfig::Host)
          .Add([](const TConfig& c, TQueryStr& s) { s.SetInt("Port", c.Port); },
               [](TConfig& c, const TQueryStr& s) { c.Port = static_cast<uint16_t>(s.GetInt("Port")); })
          .Add("CheckInterval", &TConfig::CheckInterval)
          .Add("ConnectTimeout", &TConfig::ConnectTimeout)
          .Add("TriggerCount", &TConfig::TriggerCount)
          .Add("TriggerType", &TConfig::TriggerType);
  return keys;
}

void TZeEventPort::InitNames() {
  FID = "Port";
  FName = name_event_port;
  FCheckTimer.SetOnTimer([this] {
    if (FWorker) FWorker->Request();
  });
}

void TZeEventPort::DoStart() {
  FHasResult = false;
  FCounter = 0;
  FLastOpen = false;
  FLastCheckTick = MessageLoop().TickCount64();
  for (int32_t* value : {&FConfig.CheckInterval, &FConfig.ConnectTimeout, &FConfig.TriggerCount})
    if (*value <= 0) *value = 1;
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
  FCheckTimer.SetInterval(TimerIntervalMs(FConfig.CheckInterval));
  FCheckTimer.SetEnabled(true);
  StartCheckService();
}

void TZeEventPort::DoStop() {
  FCheckTimer.SetEnabled(false);
  StopCheckService();
}

void TZeEventPort::DoTimer() {
  // Until the first result of this run, the triggered state is left alone.
  if (FHasResult) SetTriggered(FCounter >= FConfig.TriggerCount);
}

void TZeEventPort::StartCheckService() {
  if (FWorker) throw Exception("Attempting to start a service while another instance is running.");
  TPortCheckRequest request;
  request.Host = FConfig.Host;
  request.Port = FConfig.Port;
  // The time-out has the bound of a timer interval, which also fits its 32 signed bits.
  request.Timeout = static_cast<int32_t>(TimerIntervalMs(FConfig.ConnectTimeout));
  FWorker = PortCheckService().CreateWorker(request, [this](const TPortCheckWorker::TResult& r) { CheckResult(r); });
  FWorker->Request();
}

void TZeEventPort::StopCheckService() { FWorker.reset(); }

void TZeEventPort::CheckResult(const TPortCheckWorker::TResult& result) {
  FLastCheckTick = result.StartTick;
  FLastOpen = result.Value;
  // For prtClosed, the results closed, closed, open, closed give the counts 1, 2, 0, 1, so a
  // single open port starts the row again. An unknown type leaves the count at 0, which never
  // reaches a TriggerCount of at least 1.
  switch (FConfig.TriggerType) {
    case TPortTrigger::prtClosed:
      FCounter = result.Value ? 0 : FCounter + 1;
      break;
    case TPortTrigger::prtOpen:
      FCounter = result.Value ? FCounter + 1 : 0;
      break;
  }
  // From here on DoTimer and GetStatusText use the values set above.
  FHasResult = true;
}
