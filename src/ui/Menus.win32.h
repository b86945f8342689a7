// Menus: the main menu of a form and popup menus, made of items that are each bound to an
// action (their own one when they are given none), so a menu shows what its actions say.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/WinApi.win32.h"
#include "ui/Actions.win32.h"

class TImageList;
class TWnd;

class TMenuItem {
public:
  struct TCreateArgs {
    std::string Name;     // "MI_Start"; items made at run time have none and are not translated
    std::string Caption;  // designed; "-" makes a separator
    TShortCut ShortCut = 0;
    TAction* Action = nullptr;  // given: caption, shortcut, image, state and command are its
    std::function<void()> OnClick;
    int Tag = 0;
  };
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  TMenuItem& Add(const TCreateArgs& args);
  // Removes and frees every item below this one.
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem& Item(int index) const { return *FItems[index]; }
  TMenuItem* Parent() const { return FParent; }

  const std::string& Name() const { return FName; }
  int Tag() const { return FTag; }
  TAction& Action() const { return *FAction; }
  bool IsSeparator() const { return FSeparator; }
  bool IsDefault() const { return FDefault; }
  // The default item of its menu shows in bold (at most one per menu).
  void SetDefault(bool isDefault);
  // Runs the item's action; false when it is disabled.
  bool Click();
  // The item's picture (its action's image index) comes from this list instead of its menu's:
  // for pictures that only some items have, such as flags.
  void SetImages(TImageList* images);

  // Before the item's submenu opens (and before its shortcuts are looked up).
  std::function<void()> OnPopup;

  UINT Id() const { return FId; }
  HMENU SubMenu() const { return FSubMenu; }

protected:
  // The root of a menu: it has no entry of its own, only a menu handle.
  TMenuItem(TWnd* owner, HMENU handle);

private:
  TMenuItem(TMenuItem* parent, const TCreateArgs& args);
  TMenuItem& Root();
  int Position() const;
  void Refresh();
  std::string SiblingAccessKeys() const;
  void Popping();
  bool ExecuteShortCut(TShortCut shortCut);
  void BindAction(TAction* action);

  friend class TMainMenu;
  friend class TPopupMenu;
  friend bool HandleMenuPopup(HMENU menu);

  TMenuItem* FParent = nullptr;
  TWnd* FOwner = nullptr;  // of a root: the form that names the items and receives commands
  TImageList* FImages = nullptr;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
  std::unique_ptr<TAction> FOwnAction;
  TAction* FAction = nullptr;
  int FClient = 0;
  std::string FName;
  int FTag = 0;
  bool FSeparator = false;
  bool FDefault = false;
  UINT FId = 0;
  HMENU FSubMenu = nullptr;
};

// The menu bar of a form (attach it with TForm::SetMenu).
class TMainMenu : public TMenuItem {
public:
  TMainMenu(TWnd& owner, const std::string& name, TImageList* images = nullptr);
  HMENU Handle() const { return SubMenu(); }
  TMenuItem& Items() { return *this; }
  bool ExecuteShortCut(TShortCut shortCut) { return TMenuItem::ExecuteShortCut(shortCut); }
};

class TPopupMenu : public TMenuItem {
public:
  // The owner's name begins the items' text paths; it also receives the menu's messages.
  TPopupMenu(TWnd& owner, const std::string& name, TImageList* images = nullptr);
  TMenuItem& Items() { return *this; }
  // Shows the menu at a screen point and runs the chosen item when the menu has closed.
  void Popup(int x, int y);
  HWND OwnerHandle() const;
  bool ExecuteShortCut(TShortCut shortCut);
};

// For the layer's windows: a command of a menu item, and a menu about to open.
bool HandleMenuCommand(UINT id);
bool HandleMenuPopup(HMENU menu);
