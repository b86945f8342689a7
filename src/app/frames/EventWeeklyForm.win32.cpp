/*
 * Edits a time of day and a set of weekdays, building seven boxes in a loop and binding them to
 * the settings record as one field.
 */
#include "app/frames/EventWeeklyForm.win32.h"

TForm_EventWeekly::TForm_EventWeekly() : TConfigFrame(ClassName) {
  TimeOfDay.Create(this);
  // Index 0 is Monday here, in the names and in the stored WeekDays, so the three orders must
  // change together. The functions below capture a copy of this local array; its pointers stay
  // valid because the boxes are members of the frame.
  TCheckBox* const days[7] = {&CheckBox_Monday, &CheckBox_Tuesday,  &CheckBox_Wednesday, &CheckBox_Thursday,
                              &CheckBox_Friday, &CheckBox_Saturday, &CheckBox_Sunday};
  const char* const names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int i = 0; i < 7; ++i) {
    days[i]->Create({.Parent = this, .Name = std::string("CheckBox_") + names[i], .Caption = names[i]});
    // Monday to Friday in the first column, the weekend in the second.
    FDays.Add(*days[i], i < 5 ? i : i - 5, i < 5 ? 0 : 1);
  }
  FLayout.Add(TimeOfDay.Layout(), {.Align = TAlign::Start}).Add(FDays, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  TimeOfDay.AddField(Fields, &TConfig::Time);
  Fields.Add<TWeekDays>(
      &TConfig::WeekDays,
      [days](const TWeekDays& weekDays) {
        for (int i = 0; i < 7; ++i) days[i]->SetChecked(weekDays[i]);
      },
      [days] {
        TWeekDays weekDays{};
        for (int i = 0; i < 7; ++i) weekDays[i] = days[i]->Checked();
        return weekDays;
      });
}
