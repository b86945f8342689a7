/*
 * Keeps one prototype of each action type in the shared list ActionTypes and answers lookups by
 * type ID. RegisterActionTypes has to run first; until then the list is empty and every lookup
 * misses. IndexOfActionType does the search, FindActionType turns its position into a pointer, and
 * CreateActionByID clones what that pointer shows, so all three agree on how an ID is matched.
 */
#include "core/uActionRegistry.h"

#include "items/actions/uActionAlarm.h"
#include "items/actions/uActionCloseWindow.h"
#include "items/actions/uActionHangUp.h"
#include "items/actions/uActionHibernate.h"
#include "items/actions/uActionKillProcess.h"
#include "items/actions/uActionLock.h"
#include "items/actions/uActionLogoff.h"
#include "items/actions/uActionMessage.h"
#include "items/actions/uActionMonitor.h"
#include "items/actions/uActionOpenFile.h"
#include "items/actions/uActionPlaySound.h"
#include "items/actions/uActionReboot.h"
#include "items/actions/uActionRunPreset.h"
#include "items/actions/uActionRunProgram.h"
#include "items/actions/uActionScreenSaver.h"
#include "items/actions/uActionScreenshot.h"
#include "items/actions/uActionShutdown.h"
#include "items/actions/uActionSleep.h"
#include "items/actions/uActionUtilities.h"
#include "items/actions/uActionVolume.h"
#include "lib/SysUtils.h"

TZeActions ActionTypes;

void RegisterActionTypes() {
  // Clearing first lets a second call rebuild the list instead of doubling it. It also destroys
  // the old prototypes, so pointers obtained from FindActionType before the call must not be used
  // after it.
  FreeActionList(ActionTypes);
  // One line per type, in the order the items dialog offers them:
  //   AddActionType(ActionTypes, TZeActionObject::Create<TZeActionShutdown>());
  // Shutdown, Reboot, Logoff, Lock, Sleep, Hibernate, Monitor, ScreenSaver, Screenshot, Volume,
  // HangUp, Alarm, Message, PlaySound, RunProgram, OpenFile, CloseWindow, KillProcess, Utilities,
  // RunPreset.
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionShutdown>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionReboot>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionLogoff>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionLock>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionSleep>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionHibernate>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionMonitor>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionScreenSaver>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionScreenshot>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionVolume>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionHangUp>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionAlarm>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionMessage>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionPlaySound>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionRunProgram>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionOpenFile>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionCloseWindow>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionKillProcess>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionUtilities>());
  AddActionType(ActionTypes, TZeActionObject::Create<TZeActionRunPreset>());
}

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
