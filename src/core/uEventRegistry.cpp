#include "core/uEventRegistry.h"

#include "lib/SysUtils.h"

TZeEvents EventTypes;

void AddEventType(TZeEvents& list, std::unique_ptr<TZeEventObject> event) { list.push_back(std::move(event)); }

void FreeEventList(TZeEvents& list) { list.clear(); }

std::string NormalizeEventTypeID(std::string_view id) { return id == "BatteryLow" ? "Battery" : std::string(id); }

int IndexOfEventType(std::string_view id) {
  // Done once before the loop: "BatteryLow" is searched as "Battery", while "batterylow" is
  // searched as it stands, since only the comparison in the loop ignores case.
  std::string normalized = NormalizeEventTypeID(id);
  for (size_t i = 0; i < EventTypes.size(); ++i)
    if (SameText(EventTypes[i]->ID(), normalized)) return static_cast<int>(i);
  return -1;
}

TZeEventObject* FindEventType(std::string_view id) {
  int index = IndexOfEventType(id);
  // Position 0 is a valid hit, so the test is for a negative index, not for zero.
  return index < 0 ? nullptr : EventTypes[index].get();
}

std::unique_ptr<TZeEventObject> CreateEventByID(std::string_view id) {
  TZeEventObject* prototype = FindEventType(id);
  return prototype ? prototype->Clone(false) : nullptr;
}
