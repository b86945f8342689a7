#include "items/events/uEventPingStops.h"

#include <algorithm>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"
#include "services/uTimer.h"

namespace {

constexpr TResourceString name_event_pingstops{"uplannerevents.name_event_pingstops", "Ping"};
constexpr TResourceString seventhostdeadfornumseconds{
    "uplannerevents.seventhostdeadfornumseconds",
    "Host \"%s\" not responding for %s seconds, ping interval %s seconds"};
constexpr TResourceString seventhostalivefornumseconds{
    "uplannerevents.seventhostalivefornumseconds", "Host \"%s\" responding for %s seconds, ping interval %s seconds"};
constexpr TResourceString seventnoresponsefornumseconds{"uplannerevents.seventnoresponsefornumseconds",
                                                        "No response for %s seconds"};
constexpr TResourceString seventresponsetimereceivednumsecondsago{
    "uplannerevents.seventresponsetimereceivednumsecondsago", "Response %s received %s seconds ago"};
constexpr TResourceString seventmillisecondsshort{"uplannerevents.seventmillisecondsshort", "ms"};
constexpr TResourceString seventrespondingfornumseconds{"uplannerevents.seventrespondingfornumseconds",
                                                        "Responding for %s seconds"};

constexpr int32_t MaxPingTimeoutMs = 4000;

}  // namespace

// Lets the worker go while the members that its callback writes to still exist.
TZeEventPingStops::~TZeEventPingStops() { StopPingService(); }

std::string TZeEventPingStops::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  bool answering = FLastRoundTrip >= 0;
  switch (FConfig.TriggerType) {
    case TPingTrigger::pngNotResponding:
      if (!answering) return Format(seventnoresponsefornumseconds.Str(), {IntToStr(SecondsSince(FDeadSince))});
      return Format(
          seventresponsetimereceivednumsecondsago.Str(),
          {IntToStr(FLastRoundTrip) + " " + seventmillisecondsshort.Str(), IntToStr(SecondsSince(FLastReplyTick))});
    case TPingTrigger::pngResponding:
      if (!answering) return Format(seventnoresponsefornumseconds.Str(), {IntToStr(SecondsSince(FDeadSince))});
      return Format(seventrespondingfornumseconds.Str(), {IntToStr(SecondsSince(FAliveSince))});
  }
  return "";
}

std::string TZeEventPingStops::GetDescription() const {
  const TResourceString* text = nullptr;
  if (FConfig.TriggerType == TPingTrigger::pngNotResponding) text = &seventhostdeadfornumseconds;
  if (FConfig.TriggerType == TPingTrigger::pngResponding) text = &seventhostalivefornumseconds;
  if (!text) return "";
  return Format(text->Str(), {FConfig.Address, IntToStr(FConfig.TriggerPeriod), IntToStr(FConfig.PingInterval)});
}

const TSettingsKeys<TPingStopsConfig>& TZeEventPingStops::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>()
          .Add("Address", &TConfig::Address)
          .Add([](const TConfig& c, TQueryStr& s) { s.SetInt("TriggerType", static_cast<int32_t>(c.TriggerType)); },
               [](TConfig& c, const TQueryStr& s) {
                 c.TriggerType = s.HasKey("TriggerType")
                                     ? static_cast<TPingTrigger>(static_cast<uint8_t>(s.GetInt("TriggerType")))
                                     : TPingTrigger::pngNotResponding;
               })
          .Add([](const TConfig& c, TQueryStr& s) { s.SetInt("TriggerPeriod", c.TriggerPeriod); },
               [](TConfig& c, const TQueryStr& s) {
                 c.TriggerPeriod = s.HasKey("TriggerPeriod") ? s.GetInt("TriggerPeriod") : s.GetInt("Seconds");
               })
          .Add([](const TConfig& c, TQueryStr& s) { s.SetInt("PingInterval", c.PingInterval); },
               [](TConfig& c, const TQueryStr& s) {
                 int32_t interval = s.GetInt("PingInterval");
                 c.PingInterval = interval < 1 ? 2 : interval;
               });
  return keys;
}

void TZeEventPingStops::InitNames() {
  FID = "PingStops";
  FName = name_event_pingstops;
  FLastRoundTrip = -1;
  // Set once for all starts. The test covers a tick that comes while no worker exists.
  FPingTimer.SetOnTimer([this] {
    if (FWorker) FWorker->Request();
  });
}

void TZeEventPingStops::DoStart() {
  PingService().LoadPingLibrary();
  uint64_t now = MessageLoop().TickCount64();
  FLastRoundTrip = -1;
  FLastReplyTick = FAliveSince = FDeadSince = now;
  if (FConfig.TriggerPeriod <= 0) FConfig.TriggerPeriod = 1;
  if (FConfig.PingInterval <= 0) FConfig.PingInterval = 1;
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
  FPingTimer.SetInterval(TimerIntervalMs(FConfig.PingInterval));
  FPingTimer.SetEnabled(true);
  StartPingService();
}

void TZeEventPingStops::DoStop() {
  // Stops the requests before the worker that receives them goes away.
  FPingTimer.SetEnabled(false);
  StopPingService();
}

void TZeEventPingStops::DoTimer() {
  auto lasted = [this](uint64_t since) { return SecondsSince(since) >= FConfig.TriggerPeriod; };
  switch (FConfig.TriggerType) {
    case TPingTrigger::pngNotResponding:
      SetTriggered(FLastRoundTrip < 0 && lasted(FDeadSince));
      break;
    case TPingTrigger::pngResponding:
      SetTriggered(FLastRoundTrip >= 0 && lasted(FAliveSince));
      break;
  }
}

void TZeEventPingStops::StartPingService() {
  if (FWorker) throw Exception("Attempting to start a ping service while another instance is running.");
  TPingRequest request;
  request.Host = FConfig.Address;
  // The time-out follows the interval up to the cap: an interval of 2 seconds waits 2,000 ms, one
  // of 10 seconds waits 4,000.
  request.Timeout = static_cast<int32_t>(std::min<int64_t>(int64_t{FConfig.PingInterval} * 1000, MaxPingTimeoutMs));
  FWorker = PingService().CreateWorker(request, [this](const TPingWorker::TResult& result) { PingResult(result); });
  // Asks for the first ping now, since FPingTimer would bring it only after a full interval.
  FWorker->Request();
}

void TZeEventPingStops::StopPingService() { FWorker.reset(); }

void TZeEventPingStops::PingResult(const TPingWorker::TResult& result) {
  int32_t roundTrip = result.Value >= 0 ? result.Value : -1;
  if ((roundTrip < 0) != (FLastRoundTrip < 0)) {
    if (roundTrip < 0) FDeadSince = result.StartTick;  // silent since that ping was sent
    else FAliveSince = result.EndTick;                 // answering since that reply came
  }
  FLastRoundTrip = roundTrip;
  if (roundTrip >= 0) FLastReplyTick = result.EndTick;
}

int64_t TZeEventPingStops::SecondsSince(uint64_t tick) const {
  uint64_t now = MessageLoop().TickCount64();
  // Rounds down, so 1,999 ms are 1 second. A tick that is not in the past gives 0, because the
  // unsigned difference would wrap to a huge number.
  return now > tick ? static_cast<int64_t>((now - tick) / 1000) : 0;
}
