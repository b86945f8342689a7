// A planner set up as the main window would for a run that starts with a countdown: before every
// start it gets a fresh countdown with the given settings and fresh actions.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/uPlanner.h"
#include "items/events/uEventCountdown.h"

struct TPlannedAction {
  std::unique_ptr<TZeActionObject> (*New)();
  std::string Settings;
};

template <typename T>
TPlannedAction PlannedAction(std::string settings) {
  return {[]() -> std::unique_ptr<TZeActionObject> { return TZeActionObject::Create<T>(); }, std::move(settings)};
}

// The same with one event of type TEvent and the given settings.
template <typename TEvent>
void PlanEvent(TZePlanner& planner, std::string settings, std::vector<TPlannedAction> actions) {
  planner.OnBeforeStart = [&planner, settings, actions] {
    planner.Clear();
    TZeEvents events;
    events.push_back(TZeEventObject::Create<TEvent>());
    events.back()->SetSettingsString(settings);
    planner.SetEvents(std::move(events));
    TZeActions made;
    for (const TPlannedAction& action : actions) {
      made.push_back(action.New());
      made.back()->SetSettingsString(action.Settings);
    }
    planner.SetActions(std::move(made));
  };
}

inline void PlanCountdown(TZePlanner& planner, std::string countdown, std::vector<TPlannedAction> actions) {
  PlanEvent<TZeEventCountdown>(planner, std::move(countdown), std::move(actions));
}
