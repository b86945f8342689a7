// Actions of a type chosen in a table of cases: a factory per type, and a new action of it loaded
// from a settings string.
#pragma once
#include <functional>
#include <memory>

#include "core/uPlannerActions.h"

using TActionFactory = std::function<std::unique_ptr<TZeActionObject>()>;

template <typename T>
TActionFactory MakeAction() {
  return [] { return TZeActionObject::Create<T>(); };
}

inline std::unique_ptr<TZeActionObject> LoadAction(const TActionFactory& make, const char* settings) {
  std::unique_ptr<TZeActionObject> action = make();
  action->SetSettingsString(settings);
  return action;
}
