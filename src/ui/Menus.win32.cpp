#include "ui/Menus.win32.h"

#include <map>

#include "lib/Utf8.h"
#include "ui/AccessKeys.h"
#include "ui/FormTexts.h"
#include "ui/ImageLists.win32.h"
#include "ui/Wnd.win32.h"

namespace {

// Command ids start above the dialog ids (IDOK ...), which IsDialogMessage may send.
constexpr UINT kFirstId = 100;

std::map<UINT, TMenuItem*>& ItemsById() {
  static std::map<UINT, TMenuItem*> items;
  return items;
}

std::map<HMENU, TMenuItem*>& ItemsByMenu() {
  static std::map<HMENU, TMenuItem*> items;
  return items;
}

UINT AllocateId(TMenuItem* item) {
  // Ids of freed items come round again only after the whole range was used.
  static UINT next = kFirstId;
  auto& items = ItemsById();
  while (items.count(next)) next = next >= 0xEFFF ? kFirstId : next + 1;
  items[next] = item;
  UINT id = next;
  next = next >= 0xEFFF ? kFirstId : next + 1;
  return id;
}

}  // namespace

TMenuItem::TMenuItem(TWnd* owner, HMENU handle) : FOwner(owner), FSubMenu(handle) { ItemsByMenu()[handle] = this; }

TMenuItem::TMenuItem(TMenuItem* parent, const TCreateArgs& args)
    : FParent(parent), FName(args.Name), FTag(args.Tag), FSeparator(args.Caption == "-") {
  FId = AllocateId(this);
  TMenuItem& root = Root();
  TWnd* nameRoot = root.FOwner ? root.FOwner->NameRoot() : nullptr;
  if (args.Action) {
    BindAction(args.Action);
  } else {
    FOwnAction = std::make_unique<TAction>();
    FOwnAction->Create({.Name = args.Name,
                        .Caption = ComponentText(nameRoot ? nameRoot->Name() : "", args.Name, "Caption", args.Caption),
                        .ShortCut = args.ShortCut,
                        .OnExecute = args.OnClick});
    BindAction(FOwnAction.get());
  }
}

TMenuItem::~TMenuItem() {
  Clear();
  if (FAction) FAction->RemoveClient(FClient);
  if (FId) ItemsById().erase(FId);
  if (FSubMenu) {
    ItemsByMenu().erase(FSubMenu);
    if (!FParent && FOwner && FOwner->Handle() && GetMenu(FOwner->Handle()) == FSubMenu)
      SetMenu(FOwner->Handle(), nullptr);
    DestroyMenu(FSubMenu);
  }
}

TMenuItem& TMenuItem::Root() {
  TMenuItem* item = this;
  while (item->FParent) item = item->FParent;
  return *item;
}

int TMenuItem::Position() const {
  for (int i = 0; i < FParent->Count(); ++i)
    if (FParent->FItems[i].get() == this) return i;
  return -1;
}

TMenuItem& TMenuItem::Add(const TCreateArgs& args) {
  if (!FSubMenu) {
    FSubMenu = CreatePopupMenu();
    ItemsByMenu()[FSubMenu] = this;
  }
  FItems.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(this, args)));
  TMenuItem& item = *FItems.back();
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_ID;
  info.wID = item.FId;
  InsertMenuItemW(FSubMenu, Count() - 1, TRUE, &info);
  item.Refresh();
  if (FParent && Count() == 1) Refresh();  // now it opens a submenu
  return item;
}

void TMenuItem::Clear() {
  while (!FItems.empty()) {
    RemoveMenu(FSubMenu, Count() - 1, MF_BYPOSITION);
    FItems.pop_back();
  }
}

void TMenuItem::BindAction(TAction* action) {
  if (FAction) FAction->RemoveClient(FClient);
  FAction = action;
  FClient = FAction->AddClient([this] { Refresh(); });
}

void TMenuItem::SetDefault(bool isDefault) {
  FDefault = isDefault;
  Refresh();
}

bool TMenuItem::Click() { return FAction && FAction->Execute(); }

void TMenuItem::SetImages(TImageList* images) {
  FImages = images;
  Refresh();
}

void TMenuItem::Refresh() {
  if (!FParent || !FParent->FSubMenu || !FAction) return;
  int position = Position();
  if (position < 0) return;
  MENUITEMINFOW info{sizeof info};
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
  info.wID = FId;
  info.hSubMenu = FItems.empty() ? nullptr : FSubMenu;
  std::wstring text;
  if (FSeparator) {
    info.fType = MFT_SEPARATOR;
  } else {
    info.fMask |= MIIM_STRING | MIIM_BITMAP;
    info.fType = MFT_STRING;
    std::string caption = WithAccessKey(FAction->Caption(), SiblingAccessKeys());
    if (FAction->ShortCut()) caption += "\t" + ShortCutToText(FAction->ShortCut());
    text = Widen(caption);
    info.dwTypeData = text.data();
    info.fState = (FAction->Enabled() ? MFS_ENABLED : MFS_DISABLED) | (FAction->Checked() ? MFS_CHECKED : 0) |
                  (FDefault ? MFS_DEFAULT : 0);
    TMenuItem& root = Root();
    TImageList* images = FImages ? FImages : root.FImages;
    if (images && FAction->ImageIndex() >= 0 && root.FOwner)
      info.hbmpItem = images->MenuBitmap(FAction->ImageIndex(), root.FOwner->Dpi());
  }
  SetMenuItemInfoW(FParent->FSubMenu, position, TRUE, &info);
  TMenuItem& root = Root();
  if (FParent == &root && root.FOwner && root.FOwner->Handle() && GetMenu(root.FOwner->Handle()) == root.FSubMenu)
    DrawMenuBar(root.FOwner->Handle());
}

std::string TMenuItem::SiblingAccessKeys() const {
  // The keys of the siblings' own captions, then those given to the siblings above this one, in
  // order: every item of a menu works its keys out the same way.
  std::string used;
  for (const auto& sibling : FParent->FItems)
    if (sibling.get() != this && !sibling->FSeparator && sibling->FAction)
      if (char key = AccessKeyOf(sibling->FAction->Caption())) used += key;
  for (const auto& sibling : FParent->FItems) {
    if (sibling.get() == this) break;
    if (sibling->FSeparator || !sibling->FAction || AccessKeyOf(sibling->FAction->Caption())) continue;
    if (char key = AccessKeyOf(WithAccessKey(sibling->FAction->Caption(), used))) used += key;
  }
  return used;
}

void TMenuItem::Popping() {
  if (OnPopup) OnPopup();
  for (auto& item : FItems)
    if (item->FAction) item->FAction->Update();
}

bool TMenuItem::ExecuteShortCut(TShortCut shortCut) {
  for (auto& item : FItems) {
    if (item->FSeparator) continue;
    if (item->FItems.empty()) {
      if (item->FAction->ShortCut() == shortCut && item->Click()) return true;
      continue;
    }
    item->Popping();
    if (item->ExecuteShortCut(shortCut)) return true;
  }
  return false;
}

TMainMenu::TMainMenu(TWnd& owner, const std::string& name, TImageList* images) : TMenuItem(&owner, CreateMenu()) {
  FName = name;
  FImages = images;
}

TPopupMenu::TPopupMenu(TWnd& owner, const std::string& name, TImageList* images)
    : TMenuItem(&owner, CreatePopupMenu()) {
  FName = name;
  FImages = images;
}

void TPopupMenu::Popup(int x, int y) {
  HWND owner = FOwner->Handle();
  UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON;
  if (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) flags |= TPM_LAYOUTRTL;
  UINT id = TrackPopupMenuEx(SubMenu(), flags, x, y, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);  // lets a tray menu close when the user clicks elsewhere
  if (id) HandleMenuCommand(id);
}

HWND TPopupMenu::OwnerHandle() const { return FOwner->Handle(); }

bool TPopupMenu::ExecuteShortCut(TShortCut shortCut) {
  Popping();
  return TMenuItem::ExecuteShortCut(shortCut);
}

bool HandleMenuCommand(UINT id) {
  auto found = ItemsById().find(id);
  if (found == ItemsById().end()) return false;
  found->second->Click();
  return true;
}

bool HandleMenuPopup(HMENU menu) {
  auto found = ItemsByMenu().find(menu);
  if (found == ItemsByMenu().end()) return false;
  found->second->Popping();
  return true;
}
