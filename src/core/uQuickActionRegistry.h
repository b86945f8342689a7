// The quick actions the program offers, found by their ID or by their position in the list.
#pragma once
#include <string>
#include <string_view>

#include "core/uPlannerQuickActions.h"

// Filled once at start-up by RegisterQuickActions (items/uItemTypes.h), after the action types,
// and unchanged until the program ends.
extern TZeQuickActions QuickActions;

void AddQuickAction(std::unique_ptr<TZeQuickActionObject> action);
void FreeQuickActionList();

// The first quick action whose ID equals id ignoring ASCII letter case, or nullptr.
TZeQuickActionObject* FindQuickAction(std::string_view id);
// Its caption; the empty text when there is none.
std::string GetQuickActionCaption(std::string_view id);
// Runs it; false when it failed or there is none.
bool ExecuteQuickActionByID(std::string_view id);
// Runs the quick action at the 0-based position; false when it failed or the position is outside
// the list.
bool ExecuteQuickActionByIndex(int index);
