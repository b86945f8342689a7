// The one place that registers the program's event, action and quick-action types, in the fixed
// order in which the items dialog and the tray menu offer them (presets store type IDs, the tray
// menu runs a quick action by its position). A new type adds one line here; the registries of
// core find types by ID and know none of them.
#pragma once

// Empties EventTypes and makes one prototype of each event type, in their fixed order.
void RegisterEventTypes();
// Empties ActionTypes and makes one prototype of each action type, in their fixed order.
void RegisterActionTypes();
// Empties QuickActions and makes the twelve quick actions, in the order of the tray menu.
void RegisterQuickActions();
