// The planner: it holds the events, the logic and the actions of the current run, starts and stops
// monitoring, combines the triggered states that the events report under the logic, and runs the
// actions in order with their requests. Everything runs on the GUI thread; the evaluation always
// comes later from the message loop, through a message posted to the planner's own window.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWindowMessenger.h"

enum TZeLogic : uint8_t { zelALL, zelAND, zelOR, zel1BY1 };
enum TPlannerState : uint8_t { psIdle, psMonitoring, psExecuting };
enum TPlannerMessageKind : uint8_t { pmkWarning, pmkError, pmkInformation };

constexpr TResourceString slogicall{"uplanner.slogicall", "ALL"};
constexpr TResourceString slogicand{"uplanner.slogicand", "AND"};
constexpr TResourceString slogicor{"uplanner.slogicor", "OR"};
constexpr TResourceString slogic1by1{"uplanner.slogic1by1", "1BY1"};
inline constexpr TResourceString LogicNames[] = {slogicall, slogicand, slogicor, slogic1by1};
// The empty text for a value that is no logic.
std::string GetLogicName(TZeLogic logic);

constexpr TResourceString txt_logic_hint{
    "uplanner.txt_logic_hint",
    "Logic defines the behaviour of events which will cause actions to be triggered.\r\n\r\n"
    "ALL - All events must be in triggered state together, monitored continuously.\r\n"
    "AND - Every event must be triggered once, independently of each other.\r\n"
    "OR - Any event must be triggered once.\r\n"
    "1BY1 - Each event must be triggered once, one after another."};

constexpr uint32_t WM_PLANNER_EVALUATE = WM_USER_BASE + 20;

// The bits of TZePlanner::Start.
constexpr uint8_t sfQuiet = 1;             // no warning for an empty configuration
constexpr uint8_t sfLeaveActive = 2;       // an active planner is left alone
constexpr uint8_t sfOnlyIfWasRunning = 4;  // only when Suspend stopped monitoring

// An operation that needs an idle planner.
class EZePlanner : public Exception {
public:
  using Exception::Exception;
};

class TZePlanner {
public:
  TZePlanner();
  ~TZePlanner();
  TZePlanner(const TZePlanner&) = delete;
  TZePlanner& operator=(const TZePlanner&) = delete;

  // Frees the events and actions without stopping them and makes the planner idle, without a
  // callback. Raises EZePlanner while the actions run, since that loop walks them.
  void Clear();
  // Each raises EZePlanner unless the planner is idle. The planner owns the items it is given.
  void SetLogic(TZeLogic logic);
  void SetEvents(TZeEvents events);
  void SetActions(TZeActions actions);

  bool IsActive() const { return FState != psIdle; }
  // Raises EZePlanner while the planner is active or its actions run.
  void CheckNotRunning() const;

  // Starts monitoring with the configuration that OnBeforeStart hands over; Flags are sf* bits.
  // A start that arrives while the actions run after a stop is carried out once they unwind.
  void Start(uint8_t flags);
  // Stops monitoring. While the actions run it cancels the rest of them: the planner becomes idle
  // and calls OnStopped when the running action returns.
  void Stop();
  void Restart();
  // Stops a monitoring planner and remembers that it ran; returns whether it did.
  bool Suspend();
  void StopAndExit();
  // Runs the actions at once, after the checks of Start when the planner is idle.
  void ExecuteNow();

  void DoMessage(TPlannerMessageKind kind, const std::string& text);

  // The empty text for an index outside the lists.
  std::string GetEventName(int index) const;
  std::string GetEventDescription(int index) const;
  std::string GetEventStatus(int index) const;
  std::string GetActionStatus(int index) const;
  // True when an action of the last run ended with an error; its status says which.
  bool AnyActionFailed() const;
  // Milliseconds since the last start.
  uint64_t GetElapsedTime() const;

  TPlannerState State() const { return FState; }
  TZeLogic Logic() const { return FLogic; }
  uint64_t StartTick() const { return FStartTick; }
  bool WasRunning() const { return FWasRunning; }
  const TZeEvents& Events() const { return FEvents; }
  const TZeActions& Actions() const { return FActions; }

  // A command that arrives while an action runs comes from a nested message loop (a dialog).
  bool ActionsRunning() const { return FActionsRunning; }
  // Stop was called while the actions ran; the planner stops when the running action returns.
  bool StopPending() const { return FStopPending; }
  // A start waits for the running actions to unwind.
  bool StartPending() const { return FPendingStart.has_value(); }

  std::function<void(TPlannerMessageKind kind, const std::string& text)> OnMessage;
  std::function<void()> OnExitRequest;
  std::function<void()> OnFinished;
  // Called while the planner is idle, before every start and before executing from idle: the
  // client clears the planner and hands it the logic, the actions and the events.
  std::function<void()> OnBeforeStart;
  std::function<void()> OnStarted;
  std::function<void()> OnStopped;

private:
  bool CheckConfiguration(bool quiet);
  void StartEvents();
  void StopEvents();
  void StartFailed(const std::string& message);
  void EventStateChanged(TZeEventObject& sender);
  void PostEvaluate();
  void Evaluate();
  void AdvanceEvents();
  void ExecuteActions();
  // After the loop: finished, or stopped when a stop came while it ran; then a deferred start.
  void EndActions();
  // Carries out an action's request; true when the action loop must end at once.
  bool HandleRequest(TZeActionObject& action, TActionRequest request);
  // Loads the preset that a run-preset action names; false when it is none or the file is missing.
  bool LoadRequestedPreset(TZeActionObject& action);

  TWindowMessenger FMessenger;
  TPlannerState FState = psIdle;
  TZeActions FActions;
  TZeEvents FEvents;
  std::vector<bool> FTriggered;
  TZeLogic FLogic = zelAND;
  uint64_t FStartTick = 0;
  bool FWasRunning = false;
  bool FActionsRunning = false;
  bool FStopPending = false;
  std::optional<uint8_t> FPendingStart;
};

// The program's one planner, made by CreatePlanner at start-up and freed by FreePlanner.
extern TZePlanner* Planner;
void CreatePlanner();
void FreePlanner();
