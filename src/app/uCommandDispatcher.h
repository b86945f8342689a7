// The one way in to the planner for the commands of the user, the tray, the timers and other
// threads' messages. A command can arrive while the planner runs its actions: an action that
// shows a dialog keeps the message loop running. The dispatcher asks the planner whether the
// command may act now, so the controls can offer only what will work, and no command makes the
// planner free the list it walks.
#pragma once
#include <cstdint>

class TZePlanner;

class TCommandDispatcher {
public:
  explicit TCommandDispatcher(TZePlanner& planner) : FPlanner(planner) {}

  // Start may act when the planner is idle, or after a Stop that came while the actions ran: the
  // planner then starts once they have unwound.
  bool MayStart() const;
  // Stop may act while the planner is active or runs actions; during the actions it cancels the
  // rest of them.
  bool MayStop() const;
  // Now may act unless the actions run already.
  bool MayExecuteNow() const;
  // A preset replaces the configuration only while the planner is idle.
  bool MayLoadPreset() const;

  // Each does nothing when it may not act now; true when it went to the planner. A start with
  // the sfLeaveActive flag always goes, since the planner leaves an active run alone itself.
  bool Start(uint8_t flags);
  bool Stop();
  bool ExecuteNow();
  // Before the program closes: a run of actions is cancelled, so that no action after the
  // running one (a shutdown after a message) runs while the program ends.
  void PrepareExit();

private:
  TZePlanner& FPlanner;
};
