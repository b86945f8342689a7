// The main window's menus: the main menu, the lists' context menus and the tray menu.
#include "app/MainForm.win32.h"

#include "app/MainForm_Shared.win32.h"

using namespace mainform;

void TForm_Main::CreateListMenu(TPopupMenu& menu, const std::string& kind, bool events) {
  auto add = [this, events](TRowInsertPosition position) { events ? AddEvent(position) : AddAction(position); };
  auto edit = [this, events] { events ? EditEvent() : EditAction(); };
  auto remove = [this, events] { events ? RemoveSelectedEvent() : RemoveSelectedAction(); };
  auto removeAll = [this, events] { events ? SetEvents({}) : SetActions({}); };
  auto up = [this, events] { events ? MoveEventUp() : MoveActionUp(); };
  auto down = [this, events] { events ? MoveEventDown() : MoveActionDown(); };
  std::string prefix = "MI_" + kind;
  TMenuItem& root = menu.Items();
  root.Add({.Name = prefix + "AddNew", .Caption = "Add", .ShortCut = ShortCut(vk::Insert), .OnClick = [add] { add(rpEnd); }});
  TMenuItem& above = root.Add({.Name = prefix + "AddAbove", .Caption = "Add (above)", .OnClick = [add] { add(rpAbove); }});
  TMenuItem& below = root.Add({.Name = prefix + "AddBelow", .Caption = "Add (below)", .OnClick = [add] { add(rpBelow); }});
  root.Add({.Caption = "-"});
  TMenuItem& editItem = root.Add({.Name = prefix + "Edit", .Caption = "Edit", .ShortCut = ShortCut(vk::Return), .OnClick = edit});
  TMenuItem& removeItem =
      root.Add({.Name = prefix + "Remove", .Caption = "Remove", .ShortCut = ShortCut(vk::Delete), .OnClick = remove});
  TMenuItem& removeAllItem = root.Add(
      {.Name = prefix + "RemoveAll", .Caption = "Remove All", .ShortCut = ShortCut(vk::Delete, scCtrl), .OnClick = removeAll});
  root.Add({.Caption = "-"});
  TMenuItem& upItem = root.Add({.Name = prefix + "MoveUp", .Caption = "Move Up", .ShortCut = ShortCut(vk::Up, scCtrl), .OnClick = up});
  TMenuItem& downItem =
      root.Add({.Name = prefix + "MoveDown", .Caption = "Move Down", .ShortCut = ShortCut(vk::Down, scCtrl), .OnClick = down});
  TListView& list = events ? LV_Events : LV_Actions;
  menu.OnPopup = [&list, &above, &below, &editItem, &removeItem, &removeAllItem, &upItem, &downItem] {
    bool selected = list.Selected() >= 0;
    for (TMenuItem* item : {&editItem, &above, &below, &removeItem, &upItem, &downItem})
      item->Action().SetEnabled(selected);
    removeAllItem.Action().SetEnabled(list.ItemCount() > 0);
  };
}

void TForm_Main::CreateMenus() {
  TMenuItem& file = MainMenu.Items().Add({.Name = "MI_File", .Caption = "&File"});
  file.Add({.Name = "MI_AddEvent", .Caption = "Add Event", .ShortCut = ShortCut(kF2), .OnClick = [this] {
              AddEvent(rpEnd);
            }});
  file.Add({.Name = "MI_AddAction", .Caption = "Add Action", .ShortCut = ShortCut(kF3), .OnClick = [this] {
              AddAction(rpEnd);
            }});
  file.Add({.Caption = "-"});
  file.Add({.Name = "MI_Start", .Action = &Action_StartEvents});
  file.Add({.Name = "MI_Stop", .Action = &Action_StopEvents});
  file.Add({.Name = "MI_Now", .Action = &Action_Now});
  file.Add({.Caption = "-"});
  file.Add({.Name = "MI_Exit", .Action = &Action_Exit});
  SetMenu(&MainMenu);

  CreateListMenu(PM_Events, "Events", true);
  CreateListMenu(PM_Actions, "Actions", false);

  TMenuItem& tray = PM_Tray.Items();
  MI_TrayStart = &tray.Add({.Name = "MI_TrayStart", .Action = &Action_StartEvents});
  MI_TrayStop = &tray.Add({.Name = "MI_TrayStop", .Action = &Action_StopEvents});
  tray.Add({.Name = "MI_TrayNow", .Action = &Action_Now});
  tray.Add({.Caption = "-"});
  tray.Add({.Name = "MI_RestoreHide", .Action = &Action_RestoreHide});
  tray.Add({.Name = "MI_TrayExit", .Action = &Action_Exit});
  TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
  TrayIcon.OnMouseUp = [this](TMouseButton button, int x, int y) { TrayIconMouseUp(button, x, y); };
}
