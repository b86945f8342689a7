#include "support/FakeItems.h"

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"

namespace {
TFakeJournal* installed = nullptr;

void Note(const std::string& what) {
  if (installed) installed->Add(what);
}
}  // namespace

TFakeJournal::TFakeJournal() : FPrevious(installed) {
  installed = this;
  // Times count from here, so the message loop the test uses must be installed before the journal
  // is made.
  Origin = MessageLoop().TickCount64();
}

TFakeJournal::~TFakeJournal() { installed = FPrevious; }

TFakeJournal* TFakeJournal::Current() { return installed; }

void TFakeJournal::Add(const std::string& what) {
  // With Origin at 5000, a note "action" made at tick 6000 becomes "action@1000".
  Lines.push_back(what + "@" + IntToStr(static_cast<long long>(MessageLoop().TickCount64() - Origin)));
}

std::string TFakeJournal::Text() const {
  std::string text;
  for (const std::string& line : Lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

std::string TFakeEvent::GetStatusText() const { return Active() ? "Waiting" : ""; }

std::string TFakeEvent::GetDescription() const { return "Schedule " + Schedule; }

void TFakeEvent::SaveSettings(TQueryStr& settings) const {
  settings.SetStr("Schedule", Schedule);
  settings.SetBool("StopSelf", StopSelf);
  settings.SetStr("FailStart", FailStart);
}

void TFakeEvent::LoadSettings(const TQueryStr& settings) {
  Schedule = settings.GetStr("Schedule");
  StopSelf = settings.GetBool("StopSelf");
  FailStart = settings.GetStr("FailStart");
}

void TFakeEvent::InitNames() {
  FID = "FakeEvent";
  FName = "Fake Event";
}

void TFakeEvent::SetDefaults() {
  Schedule = "1000:1";
  StopSelf = false;
  FailStart = "";
}

void TFakeEvent::DoStart() {
  // Raised before anything is reset, so a failed start leaves the changes and the timer as they
  // were.
  if (!FailStart.empty()) throw Exception(FailStart);
  FChanges.clear();
  FNext = 0;
  std::string_view rest = Schedule;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    size_t colon = item.find(':');
    // An unreadable time counts as 0, and a flag other than "1" means not triggered.
    FChanges.push_back({static_cast<uint32_t>(StrToIntDef(item.substr(0, colon), 0)), item.substr(colon + 1) == "1"});
  }
  if (FChanges.empty()) return;
  FTimer.SetInterval(FChanges.front().At);
  FTimer.SetEnabled(true);
}

void TFakeEvent::DoTimer() {
  uint32_t now = FChanges[FNext].At;
  for (; FNext < FChanges.size() && FChanges[FNext].At == now; ++FNext) {
    if (FChanges[FNext].Triggered && StopSelf) Stop();
    SetTriggered(FChanges[FNext].Triggered);
  }
  if (FNext < FChanges.size()) FTimer.SetInterval(FChanges[FNext].At - now);
  else FTimer.SetEnabled(false);
}

void TFakeBatteryEvent::InitNames() {
  FID = "Battery";
  FName = "Battery";
}

std::string TFakeAction::GetDescription() const { return "Fake " + ActionName; }

void TFakeAction::SaveSettings(TQueryStr& settings) const {
  settings.SetStr("Name", ActionName);
  settings.SetBool("Fail", Fail);
  settings.SetStr("Raise", Raise);
  settings.SetInt("Request", Request);
  settings.SetBool("Terminal", FTerminal);
}

void TFakeAction::LoadSettings(const TQueryStr& settings) {
  ActionName = settings.GetStr("Name");
  Fail = settings.GetBool("Fail");
  Raise = settings.GetStr("Raise");
  Request = settings.GetInt("Request");
  FTerminal = settings.GetBool("Terminal");
}

bool TFakeAction::Execute(TActionRequest& request) {
  // Noted before the hook and the raise, so a failing action still shows in the journal.
  Note(ActionName);
  if (installed && installed->WhileRunning.count(ActionName)) {
    // A copy: the hook may replace the journal's hooks.
    std::function<void()> hook = installed->WhileRunning[ActionName];
    hook();
  }
  // Request, Raise and Fail are read after the hook, which can therefore still change them.
  request = static_cast<TActionRequest>(Request);
  if (!Raise.empty()) throw Exception(Raise);
  return !Fail;
}

void TFakeAction::InitNames() {
  FID = "FakeAction";
  FName = "Fake Action";
}

void TFakeAction::SetDefaults() {
  ActionName = "action";
  Fail = false;
  Raise = "";
  Request = arNone;
  FTerminal = false;
}

void TFakePresetAction::SaveSettings(TQueryStr& settings) const {
  TFakeAction::SaveSettings(settings);
  settings.SetStr("Preset", Preset);
}

void TFakePresetAction::LoadSettings(const TQueryStr& settings) {
  TFakeAction::LoadSettings(settings);
  Preset = settings.GetStr("Preset");
}

void TFakePresetAction::InitNames() {
  FID = "FakeRunPreset";
  FName = "Fake Run Preset";
}

TFakeRegistry::TFakeRegistry() : FEventTypes(std::move(EventTypes)), FActionTypes(std::move(ActionTypes)) {
  // A moved-from container has no guaranteed content, so it is emptied before the fakes go in.
  EventTypes.clear();
  AddEventType(EventTypes, TZeEventObject::Create<TFakeEvent>());
  AddEventType(EventTypes, TZeEventObject::Create<TFakeBatteryEvent>());
  ActionTypes.clear();
  AddActionType(ActionTypes, TZeActionObject::Create<TFakeAction>());
  AddActionType(ActionTypes, TZeActionObject::Create<TFakePresetAction>());
}

TFakeRegistry::~TFakeRegistry() {
  EventTypes = std::move(FEventTypes);
  ActionTypes = std::move(FActionTypes);
}
