// Commands: one action carries a command's caption, shortcut, image, enabled and checked state
// and what it does, and every menu item, tool button and tray menu entry bound to it follows it.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/ShortCuts.h"

class TActionList;
class TForm;
class TImageList;

class TAction {
public:
  struct TCreateArgs {
    TActionList* List = nullptr;
    std::string Name;     // "Action_StartEvents": with the list's form it addresses the caption
    std::string Caption;  // designed
    TShortCut ShortCut = 0;
    int ImageIndex = -1;
    std::string Hint;
    std::function<void()> OnExecute;
    // The update pass (idle time, before a menu opens): sets the enabled and checked state.
    std::function<void(TAction& action)> OnUpdate;
  };
  TAction() = default;
  ~TAction();
  TAction(const TAction&) = delete;
  TAction& operator=(const TAction&) = delete;
  void Create(const TCreateArgs& args);

  const std::string& Name() const { return FName; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  TShortCut ShortCut() const { return FShortCut; }
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int index);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& hint);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  bool Checked() const { return FChecked; }
  void SetChecked(bool checked);

  void Update();
  // Updates the action, then runs it when it is enabled; true when it ran.
  bool Execute();

  std::function<void()> OnExecute;
  std::function<void(TAction& action)> OnUpdate;

  // The menu items and tool buttons showing the action hear of every change.
  int AddClient(std::function<void()> changed);
  void RemoveClient(int client);

private:
  friend class TActionList;
  void Changed();

  TActionList* FList = nullptr;
  std::string FName, FCaption, FHint;
  TShortCut FShortCut = 0;
  int FImageIndex = -1;
  bool FEnabled = true, FChecked = false;
  std::map<int, std::function<void()>> FClients;
  int FNextClient = 1;
};

// The actions of one form. The application updates the lists of its visible forms at idle time;
// the form runs their shortcuts.
class TActionList {
public:
  struct TCreateArgs {
    TForm* Owner = nullptr;
    std::string Name;
    TImageList* Images = nullptr;
  };
  TActionList() = default;
  ~TActionList();
  TActionList(const TActionList&) = delete;
  TActionList& operator=(const TActionList&) = delete;
  void Create(const TCreateArgs& args);

  TForm* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  TImageList* Images() const { return FImages; }
  const std::vector<TAction*>& Actions() const { return FActions; }

  // The update pass: every action's OnUpdate.
  void Update();
  bool ExecuteShortCut(TShortCut shortCut);

private:
  friend class TAction;
  TForm* FOwner = nullptr;
  std::string FName;
  TImageList* FImages = nullptr;
  std::vector<TAction*> FActions;
};
