#include "ui/Actions.win32.h"

#include <algorithm>

#include "ui/Application.win32.h"
#include "ui/FormTexts.h"
#include "ui/Forms.win32.h"

TAction::~TAction() {
  if (FList)
    FList->FActions.erase(std::remove(FList->FActions.begin(), FList->FActions.end(), this), FList->FActions.end());
}

// The texts are looked up by the form's name and the action's name, so the list must have been
// created with its owner before its actions are; otherwise the form name is empty.
void TAction::Create(const TCreateArgs& args) {
  FList = args.List;
  FName = args.Name;
  std::string form = FList && FList->Owner() ? FList->Owner()->Name() : "";
  FCaption = ComponentText(form, FName, "Caption", args.Caption);
  FHint = ComponentText(form, FName, "Hint", args.Hint);
  FShortCut = args.ShortCut;
  FImageIndex = args.ImageIndex;
  OnExecute = args.OnExecute;
  OnUpdate = args.OnUpdate;
  if (FList) FList->FActions.push_back(this);
  Changed();
}

void TAction::Changed() {
  // A copy: a client may go away while it is told.
  auto clients = FClients;
  for (auto& [id, changed] : clients) changed();
}

void TAction::SetCaption(const std::string& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  Changed();
}

void TAction::SetImageIndex(int index) {
  if (index == FImageIndex) return;
  FImageIndex = index;
  Changed();
}

void TAction::SetHint(const std::string& hint) {
  if (hint == FHint) return;
  FHint = hint;
  Changed();
}

void TAction::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Changed();
}

void TAction::SetChecked(bool checked) {
  if (checked == FChecked) return;
  FChecked = checked;
  Changed();
}

void TAction::Update() {
  if (OnUpdate) OnUpdate(*this);
}

// OnUpdate runs first, so the decision rests on the state of this moment and not on that of the
// last idle pass. An enabled action without a handler still counts as run.
bool TAction::Execute() {
  Update();
  if (!FEnabled) return false;
  // A copy: the command may replace its own handler.
  std::function<void()> execute = OnExecute;
  if (execute) execute();
  return true;
}

// The returned number is the key for RemoveClient. Numbers count up from 1 and are not handed out
// again after a removal, so a stale one cannot remove another client.
int TAction::AddClient(std::function<void()> changed) {
  FClients[FNextClient] = std::move(changed);
  return FNextClient++;
}

void TAction::RemoveClient(int client) { FClients.erase(client); }

TActionList::~TActionList() {
  for (TAction* action : FActions) action->FList = nullptr;
  Application().UnregisterActionList(this);
  if (FOwner) {
    auto& lists = FOwner->FActionLists;
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
  }
}

void TActionList::Create(const TCreateArgs& args) {
  FOwner = args.Owner;
  FName = args.Name;
  FImages = args.Images;
  Application().RegisterActionList(this);
  if (FOwner) FOwner->FActionLists.push_back(this);
}

// Walks a copy, since a handler that creates an action appends to FActions and would invalidate
// the iteration.
void TActionList::Update() {
  std::vector<TAction*> actions = FActions;
  for (TAction* action : actions) action->Update();
}

bool TActionList::ExecuteShortCut(TShortCut shortCut) {
  // A disabled action does not end the search, so a later one with the same shortcut gets its
  // turn. After a command has run the loop is left at once, without touching a list that the
  // command may have changed.
  for (TAction* action : FActions)
    if (action->ShortCut() == shortCut && action->Execute()) return true;
  return false;
}
