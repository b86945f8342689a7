#include "app/frames/EventUserInactiveForm.win32.h"

#include <algorithm>

#include "services/uWinUtils.h"

TForm_EventUserInactive::TForm_EventUserInactive() : TConfigFrame(ClassName) {
  Label_Period.Create({.Parent = this, .Name = "Label_Period", .Caption = "Period of inactivity:"});
  Label_Hours.Create({.Parent = this, .Name = "Label_Hours", .Caption = "Hours:"});
  Label_Minutes.Create({.Parent = this, .Name = "Label_Minutes", .Caption = "Minutes:"});
  Label_Seconds.Create({.Parent = this, .Name = "Label_Seconds", .Caption = "Seconds:"});
  SpinEdit_Hours.Create({.Parent = this, .Name = "SpinEdit_Hours", .MaxValue = 9999});
  Label_Separator1.Create({.Parent = this, .Name = "Label_Separator1", .Caption = " : "});
  SpinEdit_Minutes.Create({.Parent = this, .Name = "SpinEdit_Minutes", .MaxValue = 9999});
  Label_Separator2.Create({.Parent = this, .Name = "Label_Separator2", .Caption = " : "});
  SpinEdit_Seconds.Create({.Parent = this, .Name = "SpinEdit_Seconds", .MaxValue = 9999});
  Label_Method.Create({.Parent = this, .Name = "Label_Method", .Caption = "Method:"});
  ComboBox_Method.Create({.Parent = this, .Name = "ComboBox_Method"});
  CheckBox_TriggerOnActivity.Create(
      {.Parent = this, .Name = "CheckBox_TriggerOnActivity", .Caption = "Trigger when user becomes active"});

  FTimeGrid.Add(Label_Hours, 0, 0).Add(Label_Minutes, 0, 2).Add(Label_Seconds, 0, 4);
  FTimeGrid.Add(SpinEdit_Hours, 1, 0).Add(Label_Separator1, 1, 1).Add(SpinEdit_Minutes, 1, 2);
  FTimeGrid.Add(Label_Separator2, 1, 3).Add(SpinEdit_Seconds, 1, 4);
  FMethodRow.Add(Label_Method, {.Align = TAlign::Center}).Add(ComboBox_Method, {.Align = TAlign::Center, .MinWidth = 160});
  FLayout.Add(Label_Period).Add(FTimeGrid, {.Align = TAlign::Start}).AddSpace(4);
  FLayout.Add(FMethodRow, {.Align = TAlign::Start}).Add(CheckBox_TriggerOnActivity).AddStretch();
  SetLayout(&FLayout);

  FillMethods();

  Fields.Add<uint32_t>(
      &TConfig::Time,
      [this](uint32_t time) {
        int32_t hours, minutes, seconds;
        SecondsToHMS(static_cast<int32_t>(std::min<uint32_t>(time, INT32_MAX)), hours, minutes, seconds);
        SpinEdit_Hours.SetValue(hours);
        SpinEdit_Minutes.SetValue(minutes);
        SpinEdit_Seconds.SetValue(seconds);
      },
      [this] {
        return static_cast<uint32_t>(
            HMSToSeconds(SpinEdit_Hours.Value(), SpinEdit_Minutes.Value(), SpinEdit_Seconds.Value()));
      });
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
