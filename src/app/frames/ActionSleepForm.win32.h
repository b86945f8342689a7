// The sleep action's frame. The hibernate action's frame has the same controls.
#pragma once
#include "app/frames/uConfigFrame.win32.h"
#include "items/actions/uActionSleep.h"

// The frame of an action with the sleep action's settings.
template <typename TItem>
class TSuspendOptionsFrame : public TConfigFrame<TItem> {
public:
  TCheckBox CB_DisableWakeEvent;
  TCheckBox CB_Force;
  TLabel Label_Hint;

protected:
  // Protected, as the template is only a base: the derived class supplies its own className, and
  // the captions are shared by the frames built on it.
  explicit TSuspendOptionsFrame(const char* className) : TConfigFrame<TItem>(className) {
    CB_DisableWakeEvent.Create({.Parent = this, .Name = "CB_DisableWakeEvent", .Caption = "Disable wake event"});
    CB_Force.Create({.Parent = this, .Name = "CB_Force", .Caption = "Force critical suspend state"});
    Label_Hint.Create({.Parent = this,
                       .Name = "Label_Hint",
                       .Caption = "Note: It is not recommended to use Force option!",
                       .WordWrap = true});
    FLayout.Add(CB_DisableWakeEvent).Add(CB_Force).AddSpace(8).Add(Label_Hint);
    this->SetLayout(&FLayout);
    using TConfig = typename TConfigFrame<TItem>::TConfig;
    // Both boxes are tied to the config by member pointer, so an action can use this template only
    // if its config has Force and DisableWakeEvent. A new option needs a control, a place in
    // FLayout and a binding here.
    this->Fields.Add(&TConfig::Force, CB_Force).Add(&TConfig::DisableWakeEvent, CB_DisableWakeEvent);
  }

private:
  TBox FLayout{TBox::TDirection::Column, 4, 4};
};

class TForm_ActionSleep : public TSuspendOptionsFrame<TZeActionSleep> {
public:
  static constexpr const char* ClassName = "TForm_ActionSleep";
  // The derived frame adds nothing but its class name; controls, layout and bindings come from the
  // template.
  TForm_ActionSleep() : TSuspendOptionsFrame(ClassName) {}
};
