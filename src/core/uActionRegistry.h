// The action types the program knows: one prototype object per type, in the order in which the
// items dialog offers them, found by the type IDs that presets and the main window's rows store.
#pragma once
#include <memory>
#include <string_view>

#include "core/uPlannerActions.h"

// The prototypes; filled once at start-up by RegisterActionTypes (items/uItemTypes.h), after the
// language has been applied.
extern TZeActions ActionTypes;

void AddActionType(TZeActions& list, std::unique_ptr<TZeActionObject> action);
void FreeActionList(TZeActions& list);

// The position of the type, IDs compared ignoring ASCII letter case; -1 when no type has it.
int IndexOfActionType(std::string_view id);
// The prototype itself, or nullptr.
TZeActionObject* FindActionType(std::string_view id);
// A new action of the type with the type's defaults, or nullptr; the caller owns it.
std::unique_ptr<TZeActionObject> CreateActionByID(std::string_view id);
