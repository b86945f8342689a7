// The items dialog: the user picks an event or action type from a list and sets its options in the
// type's configuration frame. It works on the registries' prototypes and never makes items itself:
// the main window sets it up, shows it modally and, after OK, takes the prototype it returns.
#pragma once
#include <cstdint>
#include <memory>

#include "app/frames/uPlannerFrameList.win32.h"
#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

enum TItemKind : uint8_t { ikNone, ikAction, ikEvent };

class TForm_Items : public TForm {
public:
  // Needs the filled registries: every frame starts with its type's prototype as it stood here,
  // also when the frame is made later, on its first showing. The window itself is made by the
  // first Setup, so that start-up does not pay for it.
  TForm_Items();
  ~TForm_Items() override;

  // Each is followed by ShowModal. Adding shows the type used last with the values its frame
  // holds; editing shows the given prototype, already loaded with the row's settings, and locks
  // the type list.
  void SetupAddEvent();
  void SetupAddAction();
  void SetupEditEvent(TZeEventObject& event);
  void SetupEditAction(TZeActionObject& action);
  // After OK: the selected type's prototype with the frame's values saved into it; nullptr when
  // the dialog was set up for the other kind or no type is selected.
  TZeEventObject* GetEvent();
  TZeActionObject* GetAction();

  TListBox ListBox_Items;
  TGroupBox GroupBox_Config;
  TLabel Label_NoConfiguration;
  TButton BitBtn_Save;
  TButton BitBtn_Cancel;

private:
  void EnsureCreated();
  void FillTypeList(TItemKind kind);
  void SetMode(bool editing, TItemKind kind);
  void SelectType(int index);
  void ShowItem(TPlannerItem item);
  // Loads a frame that was just made with its type's prototype as the dialog found it.
  void LoadFirstSettings(TFrame& frame);
  void FrameListChanged();
  // Add or Save, Cancel and the shown frame's captions, each with an access key.
  void UpdateAccessKeys();
  // The registry index of the selected type, or -1.
  int SelectedIndex() const;
  [[noreturn]] static void RaiseUnsupportedKind(TItemKind kind);

  void ListBox_ItemsClick();

  std::unique_ptr<TPlannerFrameList> FrameList;
  // Copies of the prototypes at the dialog's creation: the main window loads rows into the
  // prototypes, and a frame made later must still start from what it would have started from.
  TZeEvents FFirstEvents;
  TZeActions FFirstActions;
  TItemKind Kind = ikNone;
  int LastActionIndex = 0;
  int LastEventIndex = 0;

  TBox FButtons{TBox::TDirection::Row, 6};
  TBox FRight{TBox::TDirection::Column, 8};
  TBox FLayout{TBox::TDirection::Row, 8, 8};
};
