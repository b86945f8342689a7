// The main window's two item lists and the logic: rows to items and back, and the list commands.
#include "app/MainForm.win32.h"

#include <string>
#include <vector>

#include "app/ItemsForm.win32.h"
#include "app/MainForm_Shared.win32.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "lib/SysUtils.h"
#include "ui/ControlHelpers.win32.h"

using namespace mainform;

namespace {

// Keeps the live configuration as rows of text and turns items into rows and back. RowTexts writes
// five columns, and LoadRow rebuilds an item from just two of them: the type ID finds the
// registry's prototype, which then takes the settings string. The prototypes are shared, so
// whoever needs several items at once must clone them, as GetEvents and GetActions do. The add and
// edit commands pass through the items dialog and end in AddEventRow or AddActionRow. The order of
// the texts here must agree with kSettingsColumn and kTypeColumn.
template <typename TItem>
std::vector<std::string> RowTexts(const TItem& item) {
  return {item.Name(), item.GetDescription(), item.GetStatusText(), item.GetSettingsString(), item.ID()};
}

// The result belongs to the registry and holds this row's settings only until another row of the
// same type is loaded. If rows 0 and 2 share a type, both calls return the same pointer, and after
// the second it carries the settings of row 2.
template <typename TItem, typename TFind>
TItem* LoadRow(TListView& list, int index, TFind find) {
  if (index < 0 || index >= list.ItemCount()) return nullptr;
  TItem* prototype = find(list.ItemText(index, kTypeColumn));
  if (prototype) prototype->SetSettingsString(list.ItemText(index, kSettingsColumn));
  return prototype;
}

}  // namespace

void TForm_Main::FillLogicCombo() {
  CB_Logic.Clear();
  // Each line carries its logic value as item data, so reading and selecting go by value and not
  // by position. The loop includes both end values, and LogicNames is indexed by the value itself.
  for (int logic = zelALL; logic <= zel1BY1; ++logic) CB_Logic.Add(LogicNames[logic].Str(), logic);
  // A line must be selected from the start, since GetSelectedLogic reads the data of the current
  // one.
  CB_Logic.SetItemIndex(0);
}

TZeLogic TForm_Main::GetSelectedLogic() { return static_cast<TZeLogic>(CB_Logic.ItemData(CB_Logic.ItemIndex())); }

void TForm_Main::SelectLogic(TZeLogic logic) {
  for (int i = 0; i < CB_Logic.Count(); ++i) {
    if (CB_Logic.ItemData(i) == logic) {
      CB_Logic.SetItemIndex(i);
      return;
    }
  }
  // Reached only when no line matched, so the earlier selection still stands.
  throw Exception(Format("Unknown logic selected: %d", {static_cast<int>(logic)}));
}

// Rows and items

int TForm_Main::AddEventRow(const TZeEventObject* item, int index) {
  if (!item) return -1;
  int row = LV_Events.InsertItem(index, RowTexts(*item));
  HideAddEventPanel();
  return row;
}

int TForm_Main::AddActionRow(const TZeActionObject* item, int index) {
  if (!item) return -1;
  int row = LV_Actions.InsertItem(index, RowTexts(*item));
  HideAddActionPanel();
  return row;
}

TZeEventObject* TForm_Main::RowToEvent(int index) {
  return LoadRow<TZeEventObject>(LV_Events, index, [](const std::string& id) { return FindEventType(id); });
}

TZeActionObject* TForm_Main::RowToAction(int index) {
  return LoadRow<TZeActionObject>(LV_Actions, index, [](const std::string& id) { return FindActionType(id); });
}

// The clone is needed because the next row of the same type overwrites the prototype. Rows of an
// unknown type are left out, so the result can be shorter than the list: three rows with an
// unknown second one give two events.
TZeEvents TForm_Main::GetEvents() {
  TZeEvents events;
  for (int i = 0; i < EventRowCount(); ++i)
    if (TZeEventObject* prototype = RowToEvent(i)) events.push_back(prototype->Clone(true));
  return events;
}

TZeActions TForm_Main::GetActions() {
  TZeActions actions;
  for (int i = 0; i < ActionRowCount(); ++i)
    if (TZeActionObject* prototype = RowToAction(i)) actions.push_back(prototype->Clone(true));
  return actions;
}

void TForm_Main::SetEvents(const TZeEvents& events) {
  LV_Events.BeginUpdate();
  LV_Events.Clear();
  // The index -1 puts each row at the end, which keeps the order of the given events.
  for (const auto& event : events) AddEventRow(event.get(), -1);
  LV_Events.EndUpdate();
}

void TForm_Main::SetActions(const TZeActions& actions) {
  LV_Actions.BeginUpdate();
  LV_Actions.Clear();
  for (const auto& action : actions) AddActionRow(action.get(), -1);
  LV_Actions.EndUpdate();
}

void TForm_Main::AddEvent(TRowInsertPosition position) {
  FItems.SetupAddEvent();
  if (FItems.ShowModal() == mrCancel) return;
  // The insert position is worked out from the selection after the dialog has closed.
  int row = AddEventRow(FItems.GetEvent(), InsertIndexFor(LV_Events.Selected(), position));
  SelectNewRow(LV_Events, row);
}

void TForm_Main::AddAction(TRowInsertPosition position) {
  FItems.SetupAddAction();
  if (FItems.ShowModal() == mrCancel) return;
  int row = AddActionRow(FItems.GetAction(), InsertIndexFor(LV_Actions.Selected(), position));
  SelectNewRow(LV_Actions, row);
}

void TForm_Main::EditEvent() {
  int index = LV_Events.Selected();
  TZeEventObject* item = RowToEvent(index);
  if (!item) return;
  FItems.SetupEditEvent(*item);
  if (FItems.ShowModal() == mrCancel) return;
  // The old row is deleted only once the dialog has given an item, so a cancelled or empty edit
  // leaves the list unchanged.
  TZeEventObject* edited = FItems.GetEvent();
  if (!edited) return;
  LV_Events.DeleteItem(index);
  // The same index puts the edited row back in its place: with row 2 of five deleted, four remain,
  // and inserting at 2 restores the order.
  int row = AddEventRow(edited, index);
  SelectNewRow(LV_Events, row);
}

void TForm_Main::EditAction() {
  int index = LV_Actions.Selected();
  TZeActionObject* item = RowToAction(index);
  if (!item) return;
  FItems.SetupEditAction(*item);
  if (FItems.ShowModal() == mrCancel) return;
  TZeActionObject* edited = FItems.GetAction();
  if (!edited) return;
  LV_Actions.DeleteItem(index);
  int row = AddActionRow(edited, index);
  SelectNewRow(LV_Actions, row);
}

void TForm_Main::HideAddEventPanel() {
  if (Panel_AddEvent.Visible()) Panel_AddEvent.SetVisible(false);
}

void TForm_Main::HideAddActionPanel() {
  if (Panel_AddAction.Visible()) Panel_AddAction.SetVisible(false);
}

void TForm_Main::SelectNewRow(TListView& list, int row) {
  SelectListViewItem(list, row, true);
  // The keys that follow (Delete, Enter) must act on the list that holds the new row, not on the
  // one that had the focus when the command came (F3 from the event list adds an action).
  if (row >= 0) SetActiveControl(&list);
}

// The ends of the list are left to MoveListViewItem: with row 0 selected, the target passed is -1.
void TForm_Main::MoveEventUp() { MoveListViewItem(LV_Events, LV_Events.Selected(), LV_Events.Selected() - 1, true); }

void TForm_Main::MoveEventDown() { MoveListViewItem(LV_Events, LV_Events.Selected(), LV_Events.Selected() + 1, true); }

void TForm_Main::MoveActionUp() {
  MoveListViewItem(LV_Actions, LV_Actions.Selected(), LV_Actions.Selected() - 1, true);
}

void TForm_Main::MoveActionDown() {
  MoveListViewItem(LV_Actions, LV_Actions.Selected(), LV_Actions.Selected() + 1, true);
}

void TForm_Main::ListClick(TPanel& placeholder, bool events) {
  // A single click adds an item only while the placeholder shows; once it is hidden, clicks merely
  // select. A running planner blocks both kinds of click.
  if (Planner->IsActive() || !placeholder.Visible()) return;
  events ? AddEvent(rpEnd) : AddAction(rpEnd);
}

void TForm_Main::ListDblClick(TListView& list, bool events) {
  if (Planner->IsActive()) return;
  // A double click on empty space leaves nothing selected and adds a row at the end; on a row it
  // edits that row.
  if (list.Selected() < 0) events ? AddEvent(rpEnd) : AddAction(rpEnd);
  else events ? EditEvent() : EditAction();
}

void TForm_Main::ApplyTablesFontSize(bool increase) {
  for (TListView* list : {&LV_Events, &LV_Actions}) list->SetFontStyle({.SizeDelta = increase ? 1 : 0});
}
