#include "app/frames/EventUserInactiveForm.win32.h"

#include <algorithm>

TForm_EventUserInactive::TForm_EventUserInactive() : TConfigFrame(ClassName) {
  Label_Period.Create({.Parent = this, .Name = "Label_Period", .Caption = "Period of inactivity:"});
  Time.Create(this);
  Label_Method.Create({.Parent = this, .Name = "Label_Method", .Caption = "Method:"});
  ComboBox_Method.Create({.Parent = this, .Name = "ComboBox_Method"});
  CheckBox_TriggerOnActivity.Create(
      {.Parent = this, .Name = "CheckBox_TriggerOnActivity", .Caption = "Trigger when user becomes active"});

  FMethodRow.Add(Label_Method, {.Align = TAlign::Center})
      .Add(ComboBox_Method, {.Align = TAlign::Center, .MinWidth = 160});
  FLayout.Add(Label_Period).Add(Time.Layout(), {.Align = TAlign::Start}).AddSpace(4);
  FLayout.Add(FMethodRow, {.Align = TAlign::Start}).Add(CheckBox_TriggerOnActivity).AddStretch();
  SetLayout(&FLayout);

  FillMethods();

  Fields.Add<uint32_t>(
      &TConfig::Time, [this](uint32_t time) { Time.Show(static_cast<int32_t>(std::min<uint32_t>(time, INT32_MAX))); },
      // The boxes hold at most 36,606,339 seconds, never a negative number.
      [this] { return static_cast<uint32_t>(Time.Read()); });
  Fields.Add<TUserActivityEngine>(
      &TConfig::Method,
      [this](TUserActivityEngine method) {
        int index = -1;
        for (int i = ComboBox_Method.Count() - 1; i >= 0; --i)
          if (ComboBox_Method.ItemData(i) == static_cast<int64_t>(method)) index = i;
        ComboBox_Method.SetItemIndex(index);
      },
      [this] {
        int index = ComboBox_Method.ItemIndex();
        return index < 0 ? TUserActivityEngine::uaeLastInputInfo
                         : static_cast<TUserActivityEngine>(ComboBox_Method.ItemData(index));
      });
  Fields.Add(&TConfig::TriggerOnActivity, CheckBox_TriggerOnActivity);
}

void TForm_EventUserInactive::FillMethods() {
  ComboBox_Method.Clear();
  for (TUserActivityEngine engine : {TUserActivityEngine::uaeLastInputInfo, TUserActivityEngine::uaeLowLevelHook,
                                     TUserActivityEngine::uaeInjectionHook})
    ComboBox_Method.Add(GetUserActivityEngineName(engine), static_cast<int64_t>(engine));
  ComboBox_Method.SetItemIndex(0);
}
