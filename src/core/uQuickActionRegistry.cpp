#include "core/uQuickActionRegistry.h"

#include "lib/SysUtils.h"

TZeQuickActions QuickActions;

void AddQuickAction(std::unique_ptr<TZeQuickActionObject> action) { QuickActions.push_back(std::move(action)); }

void FreeQuickActionList() { QuickActions.clear(); }

TZeQuickActionObject* FindQuickAction(std::string_view id) {
  for (const auto& action : QuickActions)
    if (SameText(action->GetID(), id)) return action.get();
  return nullptr;
}

std::string GetQuickActionCaption(std::string_view id) {
  TZeQuickActionObject* action = FindQuickAction(id);
  return action ? action->GetCaption() : std::string();
}

bool ExecuteQuickActionByID(std::string_view id) {
  TZeQuickActionObject* action = FindQuickAction(id);
  return action && action->Execute();
}

bool ExecuteQuickActionByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(QuickActions.size())) return false;
  return QuickActions[index]->Execute();
}
