#include "core/uActionRegistry.h"

#include "lib/SysUtils.h"

TZeActions ActionTypes;

// Takes over the action and appends it without looking for an equal ID; with two equal IDs the
// lookup would find the earlier one.
void AddActionType(TZeActions& list, std::unique_ptr<TZeActionObject> action) { list.push_back(std::move(action)); }

void FreeActionList(TZeActions& list) { list.clear(); }

int IndexOfActionType(std::string_view id) {
  for (size_t i = 0; i < ActionTypes.size(); ++i)
    if (SameText(ActionTypes[i]->ID(), id)) return static_cast<int>(i);
  return -1;
}

TZeActionObject* FindActionType(std::string_view id) {
  int index = IndexOfActionType(id);
  // The pointer stays owned by ActionTypes; callers must not delete it. The -1 of a miss is caught
  // before it can serve as a subscript.
  return index < 0 ? nullptr : ActionTypes[index].get();
}

std::unique_ptr<TZeActionObject> CreateActionByID(std::string_view id) {
  TZeActionObject* prototype = FindActionType(id);
  // Clone(false) leaves the prototype's settings behind, so nothing set on the prototype reaches
  // the new action.
  return prototype ? prototype->Clone(false) : nullptr;
}
