// Quick actions: action types with fixed settings that run at once in one call, outside the
// planner (the tray menu, the command line, shell links, the web interface).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/uPlannerActions.h"
#include "lib/ResourceStrings.h"

class TZeQuickActionObject {
public:
  virtual ~TZeQuickActionObject() = default;
  // The ID by which the quick action is found, compared ignoring ASCII letter case.
  virtual std::string GetID() const = 0;
  // The translated caption of menus and web pages. It only reads constant texts, so the web
  // server's thread may call it.
  virtual std::string GetCaption() const = 0;
  // Runs a fresh action with the quick action's settings and frees it again; true on success.
  // The action's status and any request it sets are lost with it.
  virtual bool Execute() = 0;
};

using TZeQuickActions = std::vector<std::unique_ptr<TZeQuickActionObject>>;

// A quick action made of its ID, its caption and the function that makes its action: a new
// object of an action type with at most one setting changed from the type's defaults.
class TZeQuickAction : public TZeQuickActionObject {
public:
  using TMakeAction = std::unique_ptr<TZeActionObject> (*)();

  TZeQuickAction(const char* id, const TResourceString& caption, TMakeAction makeAction)
      : FID(id), FCaption(caption), FMakeAction(makeAction) {}

  std::string GetID() const override { return FID; }
  std::string GetCaption() const override { return FCaption.Str(); }
  bool Execute() override { return FMakeAction()->Run(); }

private:
  const char* FID;
  TResourceString FCaption;
  TMakeAction FMakeAction;
};
