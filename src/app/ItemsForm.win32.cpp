/*
 * Runs the add and edit dialog on top of the global event and action registries. A Setup call
 * builds the window if needed, fills the list with one kind, sets the captions and shows the frame
 * of a type; GetEvent or GetAction then saves that frame into the registry's prototype and hands
 * out its pointer. Kind decides which registry is in use, and the last index of each kind is kept
 * between showings. The frame list reports back through two callbacks, one for a new frame's first
 * values and one for the dialog's label, file dropping, access keys and size.
 */
#include "app/ItemsForm.win32.h"

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "ui/ControlHelpers.win32.h"

namespace {

constexpr TResourceString msg_name_add{"ustrings.msg_name_add", "Add"};
constexpr TResourceString msg_name_save{"ustrings.msg_name_save", "Save"};
constexpr TResourceString msg_add_action{"ustrings.msg_add_action", "Add Action"};
constexpr TResourceString msg_add_event{"ustrings.msg_add_event", "Add Event"};
constexpr TResourceString msg_edit_action{"ustrings.msg_edit_action", "Edit Action"};
constexpr TResourceString msg_edit_event{"ustrings.msg_edit_event", "Edit Event"};

constexpr int DesignedWidth = 513, DesignedHeight = 344;

// Each entry carries its registry index as item data, which SelectedIndex reads back. FillTypeList
// and ShowItem also pass registry indexes to SetItemIndex as positions, so the entries have to
// stay in registry order.
template <typename TList>
void FillNames(TListBox& list, const TList& types) {
  for (size_t i = 0; i < types.size(); ++i) list.Add(types[i]->Name(), static_cast<int64_t>(i));
}

// The registry's prototype at the index, or nullptr.
template <typename TList>
auto PrototypeAt(const TList& types, int index) -> decltype(types[0].get()) {
  // With 5 types the indexes 0 to 4 pass, while -1 (nothing selected) and 5 give nullptr. The
  // registry keeps ownership of the object.
  return index >= 0 && index < static_cast<int>(types.size()) ? types[index].get() : nullptr;
}

}  // namespace

TForm_Items::TForm_Items() {
  // Filled before the frame list exists, because LoadFirstSettings searches these copies whenever
  // a frame is made.
  for (const auto& event : EventTypes) FFirstEvents.push_back(event->Clone(true));
  for (const auto& action : ActionTypes) FFirstActions.push_back(action->Clone(true));
  FrameList = BuildFrameList();
  FrameList->OnChange = [this](TPlannerFrameList&) { FrameListChanged(); };
  FrameList->OnFrameCreated = [this](TFrame& frame) { LoadFirstSettings(frame); };
}

void TForm_Items::EnsureCreated() {
  // The window handle doubles as the mark that the dialog is built, so later Setup calls keep the
  // controls and the frames with their values.
  if (Handle()) return;
  // Laid out once when it is built, not again for every control added.
  TLayoutHold hold;
  Create({.Name = "TForm_Items",
          .Caption = "Items",
          .ClientWidth = DesignedWidth,
          .ClientHeight = DesignedHeight,
          .MinimizeBox = false,
          .MaximizeBox = false,
          .Position = TFormPosition::OwnerCenter});
  ListBox_Items.Create({.Parent = this, .Name = "ListBox_Items", .OnClick = [this] { ListBox_ItemsClick(); }});
  GroupBox_Config.Create({.Parent = this, .Name = "GroupBox_Config", .Caption = "Configuration:"});
  Label_NoConfiguration.Create({.Parent = &GroupBox_Config,
                                .Name = "Label_NoConfiguration",
                                .Caption = "(No additional configuration available)",
                                .Align = TTextAlign::Center});
  Label_NoConfiguration.SetAlignClient(true);
  // The caption is only a start value: SetMode writes Add or Save at every Setup.
  BitBtn_Save.Create({.Parent = this, .Name = "BitBtn_Save", .Caption = "Add", .Default = true, .ModalResult = mrOK});
  BitBtn_Cancel.Create(
      {.Parent = this, .Name = "BitBtn_Cancel", .Caption = "Cancel", .Cancel = true, .ModalResult = mrCancel});
  FButtons.AddStretch().Add(BitBtn_Save).Add(BitBtn_Cancel);
  FRight.Add(GroupBox_Config, {.Stretch = 1}).Add(FButtons);
  FLayout.Add(ListBox_Items, {.MinWidth = 160}).Add(FRight, {.Stretch = 1});
  SetLayout(&FLayout);
  SetMinClientSize(DesignedWidth, DesignedHeight);
  OnDropFiles = [this](const std::vector<std::string>& files) { FrameList->DropFiles(files); };
  // No frame has been shown yet, so no change was reported; this call gives the label, file
  // dropping and access keys their first state.
  FrameListChanged();
}

TForm_Items::~TForm_Items() {
  // reset() empties the pointer before it destroys the list, so a change reported during the
  // destruction would send FrameListChanged through a null FrameList. Freed here, the frames go
  // while the controls and layouts still exist.
  FrameList->OnChange = nullptr;
  FrameList.reset();
}

void TForm_Items::SetupAddEvent() {
  // Has to come first: it makes the window and sets Kind, which SelectType reads.
  FillTypeList(ikEvent);
  SetMode(false, ikEvent);
  SelectType(LastEventIndex);
}

void TForm_Items::SetupAddAction() {
  FillTypeList(ikAction);
  SetMode(false, ikAction);
  SelectType(LastActionIndex);
}

void TForm_Items::SetupEditEvent(TZeEventObject& event) {
  FillTypeList(ikEvent);
  SetMode(true, ikEvent);
  ShowItem(&event);
  // Comes after ShowItem, which may have just made the frame and had it filled with the first
  // settings; the row's values must be the last ones written.
  FrameList->LoadFrom(&event);
}

void TForm_Items::SetupEditAction(TZeActionObject& action) {
  FillTypeList(ikAction);
  SetMode(true, ikAction);
  ShowItem(&action);
  FrameList->LoadFrom(&action);
}

TZeEventObject* TForm_Items::GetEvent() {
  TZeEventObject* prototype = Kind == ikEvent ? PrototypeAt(EventTypes, SelectedIndex()) : nullptr;
  // The result is the registry's own object, not a copy, so the next save for the same type writes
  // into it again.
  if (prototype) FrameList->SaveTo(prototype);
  return prototype;
}

TZeActionObject* TForm_Items::GetAction() {
  TZeActionObject* prototype = Kind == ikAction ? PrototypeAt(ActionTypes, SelectedIndex()) : nullptr;
  if (prototype) FrameList->SaveTo(prototype);
  return prototype;
}

void TForm_Items::FillTypeList(TItemKind kind) {
  EnsureCreated();
  Kind = kind;
  ListBox_Items.Clear();
  switch (kind) {
    case ikAction:
      FillNames(ListBox_Items, ActionTypes);
      ListBox_Items.SetItemIndex(LastActionIndex);
      break;
    case ikEvent:
      FillNames(ListBox_Items, EventTypes);
      ListBox_Items.SetItemIndex(LastEventIndex);
      break;
    default:
      RaiseUnsupportedKind(kind);
  }
}

void TForm_Items::SetMode(bool editing, TItemKind kind) {
  ListBox_Items.SetEnabled(!editing);
  switch (kind) {
    case ikAction:
      SetText(editing ? msg_edit_action : msg_add_action);
      break;
    case ikEvent:
      SetText(editing ? msg_edit_event : msg_add_event);
      break;
    default:
      RaiseUnsupportedKind(kind);
  }
  // SetText replaces the caption together with any access key mark in it, so the keys are given
  // out again afterwards.
  BitBtn_Save.SetText(editing ? msg_name_save : msg_name_add);
  UpdateAccessKeys();
}

// An index outside the registry, such as -1 for no selection, leaves the shown frame as it is.
void TForm_Items::SelectType(int index) {
  if (Kind == ikAction) {
    if (TZeActionObject* action = PrototypeAt(ActionTypes, index)) ShowItem(action);
  } else if (Kind == ikEvent) {
    if (TZeEventObject* event = PrototypeAt(EventTypes, index)) ShowItem(event);
  }
}

void TForm_Items::ShowItem(TPlannerItem item) {
  FrameList->ShowFrameFor(item, GroupBox_Config);
  // The index is found by type ID and also becomes the last used one: after a row of the type at
  // index 3 was edited, the next add of that kind opens on index 3.
  int index;
  if (auto* action = std::get_if<TZeActionObject*>(&item)) {
    index = LastActionIndex = IndexOfActionType((*action)->ID());
  } else {
    index = LastEventIndex = IndexOfEventType(std::get<TZeEventObject*>(item)->ID());
  }
  ListBox_Items.SetItemIndex(index);
}

void TForm_Items::LoadFirstSettings(TFrame& frame) {
  auto* planner = dynamic_cast<IPlannerFrame*>(&frame);
  auto* settings = dynamic_cast<IPlannerFrameSettings*>(&frame);
  // A frame that lacks either interface keeps the values it was built with.
  if (!planner || !settings) return;
  // The return leaves only the lambda, at the first copy whose class the frame edits. Both
  // collections are searched, as the frame does not say whether it belongs to an event or an
  // action.
  auto load = [&](const auto& items) {
    for (const auto& item : items)
      if (ItemClass(item.get()) == planner->GetObjectClass()) return settings->LoadFrom(item.get());
  };
  load(FFirstEvents);
  load(FFirstActions);
}

void TForm_Items::FrameListChanged() {
  Label_NoConfiguration.SetVisible(!FrameList->HasCurrent());
  SetAcceptFiles(FrameList->CanDropFiles());
  // Done before the dialog grows, since access key marks can widen the captions that the growth
  // has to fit.
  UpdateAccessKeys();
  // A frame wider or higher than the frames shown before widens the dialog, never cuts its texts.
  GrowToLayout();
}

void TForm_Items::UpdateAccessKeys() {
  std::vector<TWnd*> captioned{&BitBtn_Save, &BitBtn_Cancel};
  TFrame* frame = FrameList->Current();
  if (frame) captioned.push_back(frame);
  GiveAccessKeys(captioned);
  // A caption with its mark may need more room.
  if (frame) frame->Relayout();
  // Needed without a frame too, because the buttons' captions may have changed.
  Relayout();
}

int TForm_Items::SelectedIndex() const {
  int selected = ListBox_Items.ItemIndex();
  // Item data is read only for a real position; no selection becomes -1, which PrototypeAt turns
  // into nullptr.
  return selected >= 0 ? static_cast<int>(ListBox_Items.ItemData(selected)) : -1;
}

void TForm_Items::RaiseUnsupportedKind(TItemKind kind) {
  // The kind is printed as its number: ikNone gives "Not supported item type: 0".
  throw Exception(Format("Not supported item type: %s", {IntToStr(kind)}));
}

void TForm_Items::ListBox_ItemsClick() {
  int index = SelectedIndex();
  if (Kind == ikAction) LastActionIndex = index;
  else if (Kind == ikEvent) LastEventIndex = index;
  SelectType(index);
}
