// The event types the program knows: one prototype object per type, in the order in which the
// items dialog offers them, found by the type IDs that presets and the main window's rows store.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/uPlannerEvents.h"

// The prototypes; filled once at start-up by RegisterEventTypes (items/uItemTypes.h), after the
// language has been applied.
extern TZeEvents EventTypes;

void AddEventType(TZeEvents& list, std::unique_ptr<TZeEventObject> event);
void FreeEventList(TZeEvents& list);

// The legacy ID "BatteryLow" (exactly so) becomes "Battery"; every other ID stays as it is.
std::string NormalizeEventTypeID(std::string_view id);
// The position of the type, IDs compared ignoring ASCII letter case; -1 when no type has it.
int IndexOfEventType(std::string_view id);
// The prototype itself, or nullptr.
TZeEventObject* FindEventType(std::string_view id);
// A new event of the type with the type's defaults, or nullptr; the caller owns it.
std::unique_ptr<TZeEventObject> CreateEventByID(std::string_view id);
