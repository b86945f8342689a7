/*
 * Holds the event prototypes in the shared list EventTypes and creates new events from them by
 * type ID. An ID passes through NormalizeEventTypeID, then a linear search, and the position found
 * leads to the prototype and from there to its clone. Because the translation of the old ID sits
 * in IndexOfEventType, the pointer lookup and the creation accept that ID as well. The list has to
 * be filled by RegisterEventTypes before a search can find something.
 */
#include "core/uEventRegistry.h"

#include "items/events/uEventBattery.h"
#include "items/events/uEventCPUUsage.h"
#include "items/events/uEventCountdown.h"
#include "items/events/uEventFileSize.h"
#include "items/events/uEventFullScreen.h"
#include "items/events/uEventHardDiskUsage.h"
#include "items/events/uEventLid.h"
#include "items/events/uEventNetworkUsage.h"
#include "items/events/uEventOnTime.h"
#include "items/events/uEventPingStops.h"
#include "items/events/uEventPort.h"
#include "items/events/uEventProcess.h"
#include "items/events/uEventProgramOutput.h"
#include "items/events/uEventUserInactive.h"
#include "items/events/uEventWeekly.h"
#include "items/events/uEventWinampStops.h"
#include "items/events/uEventWindow.h"
#include "lib/SysUtils.h"

TZeEvents EventTypes;

void RegisterEventTypes() {
  // Makes a repeated registration start from an empty list; prototypes from an earlier call are
  // destroyed here, and pointers to them become invalid.
  FreeEventList(EventTypes);
  // One line per type, in the order the items dialog offers them:
  //   AddEventType(EventTypes, TZeEventObject::Create<TZeEventCountdown>());
  // Countdown, OnTime, Weekly, WinampStops, CPUUsage, NetworkUsage, HardDiskUsage, UserInactive,
  // Battery, Window, Process, ProgramOutput, PingStops, Port, FileSizeLimit, Lid, FullScreen.
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventCountdown>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventOnTime>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWeekly>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWinampStops>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventCPUUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventNetworkUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventHardDiskUsage>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventUserInactive>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventBattery>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventWindow>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventProcess>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventProgramOutput>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventPingStops>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventPort>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventFileSize>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventLid>());
  AddEventType(EventTypes, TZeEventObject::Create<TZeEventFullScreen>());
}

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
