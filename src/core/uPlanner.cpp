#include "core/uPlanner.h"

#include <algorithm>
#include <exception>

#include "core/uPresets.h"

namespace {

constexpr TResourceString msg_plannet_cant_operate_while_running{"uplanner.msg_plannet_cant_operate_while_running",
                                                                 "Cannot perform operation. Planner is running."};
constexpr TResourceString msg_no_events_and_actions{
    "uplanner.msg_no_events_and_actions",
    "Planner cannot be started!\r\n\r\nThere must be at least one event or action."};
constexpr TResourceString msg_planner_failed_terminal{
    "uplanner.msg_planner_failed_terminal",
    "Planner cannot start!\r\n\r\nTerminal action \"%s\" must be last on the list."};
constexpr TResourceString msg_planner_failed_start{"uplanner.msg_planner_failed_start",
                                                   "Planner has failed to start due a critical problem:\r\n\r\n%s"};
constexpr TResourceString msg_actions_already_executing{"uplanner.msg_actions_already_executing",
                                                        "Actions are already executing."};
constexpr TResourceString msg_status_triggered{"uplanner.msg_status_triggered", "Triggered"};
constexpr TResourceString sfailedtoloadpreset{"uplanner.sfailedtoloadpreset", "Failed to load preset"};

template <typename TList>
bool InRange(const TList& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

std::string GetLogicName(TZeLogic logic) { return logic <= zel1BY1 ? LogicNames[logic].Str() : std::string(); }

TZePlanner::TZePlanner()
    : FMessenger([this](TMessage& message) {
        if (message.Msg != WM_PLANNER_EVALUATE) return false;
        Evaluate();
        return true;
      }) {}

TZePlanner::~TZePlanner() = default;

void TZePlanner::Clear() {
  if (FActionsRunning) throw EZePlanner(msg_plannet_cant_operate_while_running);
  FEvents.clear();
  FTriggered.clear();
  FActions.clear();
  FState = psIdle;
}

void TZePlanner::CheckNotRunning() const {
  // Both tests are needed: after a failed preset load the state is already idle while the loop
  // still walks the remaining actions.
  if (FState != psIdle || FActionsRunning) throw EZePlanner(msg_plannet_cant_operate_while_running);
}

void TZePlanner::SetLogic(TZeLogic logic) {
  CheckNotRunning();
  FLogic = logic;
}

void TZePlanner::SetEvents(TZeEvents events) {
  CheckNotRunning();
  FEvents = std::move(events);
  FTriggered.assign(FEvents.size(), false);
}

void TZePlanner::SetActions(TZeActions actions) {
  CheckNotRunning();
  FActions = std::move(actions);
}

bool TZePlanner::CheckConfiguration(bool quiet) {
  if (FActions.empty() && FEvents.empty()) {
    if (!quiet) DoMessage(pmkWarning, msg_no_events_and_actions);
    return false;
  }
  // The last action is exempt: of three actions only 0 and 1 are checked. Writing i + 1 < size()
  // keeps an empty list from wrapping below zero. This warning ignores quiet.
  for (size_t i = 0; i + 1 < FActions.size(); ++i) {
    if (FActions[i]->Terminal()) {
      DoMessage(pmkWarning, Format(msg_planner_failed_terminal.Str(), {FActions[i]->Name()}));
      return false;
    }
  }
  return true;
}

void TZePlanner::Start(uint8_t flags) {
  if ((flags & sfLeaveActive) && FState != psIdle) return;
  if ((flags & sfOnlyIfWasRunning) && !FWasRunning) return;
  if (FActionsRunning && (FStopPending || FState == psIdle)) {
    FPendingStart = flags;
    return;
  }
  CheckNotRunning();
  FWasRunning = false;
  if (OnBeforeStart) OnBeforeStart();
  if (!CheckConfiguration(flags & sfQuiet)) return;
  for (auto& action : FActions) action->ResetStatus();
  FState = psMonitoring;
  FStartTick = MessageLoop().TickCount64();
  try {
    StartEvents();
  } catch (const std::exception& e) { StartFailed(e.what()); }
  if (FState == psMonitoring && OnStarted) OnStarted();
  PostEvaluate();
}

void TZePlanner::StartFailed(const std::string& message) {
  FState = psIdle;
  StopEvents();
  DoMessage(pmkError, Format(msg_planner_failed_start.Str(), {message}));
}

void TZePlanner::Stop() {
  if (FActionsRunning) {
    // The running action isn't interrupted; the loop sees the flag when the action returns.
    // Dropping the parked start makes the latest command win.
    FStopPending = true;
    FPendingStart.reset();
    return;
  }
  if (!IsActive()) return;
  StopEvents();
  FState = psIdle;
  if (OnStopped) OnStopped();
}

void TZePlanner::Restart() {
  Stop();
  Start(0);
}

bool TZePlanner::Suspend() {
  if (FState == psMonitoring) {
    FWasRunning = true;
    Stop();
  }
  return FWasRunning;
}

void TZePlanner::StopAndExit() {
  Stop();
  if (OnExitRequest) OnExitRequest();
}

void TZePlanner::ExecuteNow() {
  if (FState == psExecuting || FActionsRunning) {
    DoMessage(pmkWarning, msg_actions_already_executing);
    return;
  }
  if (FState == psMonitoring) {
    StopEvents();
  } else {
    if (OnBeforeStart) OnBeforeStart();
    if (!CheckConfiguration(false)) return;
  }
  for (auto& action : FActions) action->ResetStatus();
  ExecuteActions();
}

void TZePlanner::DoMessage(TPlannerMessageKind kind, const std::string& text) {
  if (OnMessage) OnMessage(kind, text);
}

std::string TZePlanner::GetEventName(int index) const {
  return InRange(FEvents, index) ? FEvents[index]->Name() : std::string();
}

std::string TZePlanner::GetEventDescription(int index) const {
  return InRange(FEvents, index) ? FEvents[index]->GetDescription() : std::string();
}

std::string TZePlanner::GetEventStatus(int index) const {
  if (!InRange(FEvents, index)) return "";
  return FTriggered[index] ? msg_status_triggered.Str() : FEvents[index]->GetStatusText();
}

std::string TZePlanner::GetActionStatus(int index) const {
  return InRange(FActions, index) ? FActions[index]->GetStatusText() : std::string();
}

bool TZePlanner::AnyActionFailed() const {
  return std::any_of(FActions.begin(), FActions.end(), [](const auto& action) { return action->Status() == asError; });
}

uint64_t TZePlanner::GetElapsedTime() const { return MessageLoop().TickCount64() - FStartTick; }

void TZePlanner::StartEvents() {
  std::fill(FTriggered.begin(), FTriggered.end(), false);
  // The handlers must be in place before the first Start, so that a change reported from inside it
  // isn't lost.
  for (auto& event : FEvents) event->OnChange = [this](TZeEventObject& sender) { EventStateChanged(sender); };
  if (FLogic == zel1BY1) {
    if (!FEvents.empty()) FEvents.front()->Start();
  } else {
    for (auto& event : FEvents) event->Start();
  }
}

void TZePlanner::StopEvents() {
  for (size_t i = 0; i < FEvents.size(); ++i) {
    if (FEvents[i]->Active()) FEvents[i]->Stop();
    FTriggered[i] = false;
  }
}

void TZePlanner::EventStateChanged(TZeEventObject& sender) {
  for (size_t i = 0; i < FEvents.size(); ++i) {
    if (FEvents[i].get() == &sender) {
      FTriggered[i] = sender.Triggered();
      break;
    }
  }
  PostEvaluate();
}

void TZePlanner::PostEvaluate() { FMessenger.PostMessage(WM_PLANNER_EVALUATE, 0, 0); }

void TZePlanner::Evaluate() {
  // Several changes can queue several messages; those that arrive once the actions run or the
  // planner is idle are dropped here.
  if (FState != psMonitoring) return;
  size_t count = static_cast<size_t>(std::count(FTriggered.begin(), FTriggered.end(), true));
  // OR needs one flag, the other logics need all: with 2 of 3 triggered, OR fires and the rest
  // wait. No events means fire at once.
  bool fire = FEvents.empty() || (FLogic == zelOR ? count > 0 : count == FEvents.size());
  if (fire) {
    StopEvents();
    ExecuteActions();
  } else {
    AdvanceEvents();
  }
}

void TZePlanner::AdvanceEvents() {
  if (FLogic == zelAND) {
    // Stops a triggered event without clearing its flag here, so it can still count when the
    // others follow.
    for (size_t i = 0; i < FEvents.size(); ++i)
      if (FTriggered[i] && FEvents[i]->Active()) FEvents[i]->Stop();
  } else if (FLogic == zel1BY1) {
    size_t next = 0;
    for (size_t i = 0; i < FEvents.size(); ++i) {
      if (!FTriggered[i]) continue;
      // Ends one past the last triggered event: flags true, false, false give next = 1, and event
      // 1 starts. 0 means the first event is still awaited.
      next = i + 1;
      if (FEvents[i]->Active()) FEvents[i]->Stop();
    }
    if (next == 0 || next >= FEvents.size() || FEvents[next]->Active()) return;
    try {
      FEvents[next]->Start();
    } catch (const std::exception& e) {
      StartFailed(e.what());
      // By now Start has reported OnStarted, so the client gets the matching OnStopped; a failure
      // inside Start comes before OnStarted and has none.
      if (OnStopped) OnStopped();
    }
  }
}

void TZePlanner::ExecuteActions() {
  FState = psExecuting;
  FActionsRunning = true;
  FStopPending = false;
  try {
    const size_t count = FActions.size();
    for (size_t i = 0; i < count; ++i) {
      TZeActionObject& action = *FActions[i];
      TActionRequest request = arNone;
      // The result is ignored: a failed action doesn't keep the later ones from running.
      action.Run(request);
      // After a stop the rest of the run is cancelled, the action's request included.
      if (FStopPending) break;
      // HandleRequest has ended the run and may have led to new lists, so neither the action nor
      // EndActions may be used any more.
      if (HandleRequest(action, request)) return;
    }
  } catch (...) {
    FActionsRunning = false;
    FStopPending = false;
    FPendingStart.reset();
    throw;
  }
  EndActions();
}

void TZePlanner::EndActions() {
  FActionsRunning = false;
  if (FStopPending) {
    FStopPending = false;
    // The state can be idle already, after a failed preset load whose Stop has called OnStopped;
    // this test avoids a second call.
    if (IsActive()) {
      FState = psIdle;
      if (OnStopped) OnStopped();
    }
  } else {
    FState = psIdle;
    if (OnFinished) OnFinished();
  }
  if (FPendingStart) {
    uint8_t flags = *FPendingStart;
    FPendingStart.reset();
    Start(flags);
  }
}

bool TZePlanner::HandleRequest(TZeActionObject& action, TActionRequest request) {
  if (request < arStopPlanner || request > arLoadPreset) return false;
  // The run ends here, so the request acts on the planner as any other caller would; the loop
  // walks no item after it.
  FActionsRunning = false;
  switch (request) {
    case arStopPlanner:
      Stop();
      return true;
    case arRestartPlanner:
      Restart();
      return true;
    case arCloseApplication:
      StopAndExit();
      return true;
    default:
      break;
  }
  // Brings the state to idle, without which Start(0) would throw. Start then fetches the
  // configuration through OnBeforeStart.
  Stop();
  if (LoadRequestedPreset(action)) {
    Start(0);
    return true;
  }
  action.SetStatus(asError, sfailedtoloadpreset);
  // The loop goes on with the next action, so Clear and the setters must refuse to change the
  // lists again.
  FActionsRunning = true;
  return false;
}

bool TZePlanner::LoadRequestedPreset(TZeActionObject& action) {
  auto* request = dynamic_cast<IPresetRequest*>(&action);
  if (!request) return false;
  try {
    return LoadPreset(request->RequestedPresetName());
  } catch (const std::exception& e) {
    // Keeps the reason in the action's status; the rethrow then leaves through ExecuteActions,
    // which resets the run flags.
    action.SetStatus(asError, e.what());
    throw;
  }
}

TZePlanner* Planner = nullptr;

void CreatePlanner() {
  if (!Planner) Planner = new TZePlanner();
}

void FreePlanner() {
  delete Planner;
  Planner = nullptr;
}
