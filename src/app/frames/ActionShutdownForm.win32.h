// The shutdown action's frame. The reboot action's frame has the same controls.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionShutdown.h"

// The frame of an action with the shutdown's settings; forceCaption names what the action does.
template <typename TItem>
class TShutdownOptionsFrame : public TConfigFrame<TItem> {
public:
  TCheckBox CheckBox_Force;
  TLabel Label_ForceNote;
  TCheckBox CheckBox_RestartApps;
  TLabel Label_RestartAppsNote;

protected:
  TShutdownOptionsFrame(const char* className, const char* forceCaption) : TConfigFrame<TItem>(className) {
    CheckBox_Force.Create({.Parent = this, .Name = "CheckBox_Force", .Caption = forceCaption});
    Label_ForceNote.Create(
        {.Parent = this,
         .Name = "Label_ForceNote",
         .Caption = "Note: Force option must be used in order to control computer in a locked state!",
         .WordWrap = true});
    CheckBox_RestartApps.Create(
        {.Parent = this, .Name = "CheckBox_RestartApps", .Caption = "Restart supported apps on reboot"});
    Label_RestartAppsNote.Create(
        {.Parent = this,
         .Name = "Label_RestartAppsNote",
         .Caption = "Note: Restart apps option is supported on Windows Vista and later versions.",
         .WordWrap = true});
    FLayout.Add(CheckBox_Force).Add(Label_ForceNote).AddSpace(12).Add(CheckBox_RestartApps).Add(Label_RestartAppsNote);
    this->SetLayout(&FLayout);
    using TConfig = typename TConfigFrame<TItem>::TConfig;
    this->Fields.Add(&TConfig::Force, CheckBox_Force).Add(&TConfig::RestartApps, CheckBox_RestartApps);
  }

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};

class TForm_ActionShutdown : public TShutdownOptionsFrame<TZeActionShutdown> {
public:
  static constexpr const char* ClassName = "TForm_ActionShutdown";
  // ClassName is a static constant, so it can be handed to the base before this object is
  // constructed.
  TForm_ActionShutdown() : TShutdownOptionsFrame(ClassName, "Force applications to close upon shutdown") {}
};
