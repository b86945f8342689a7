#include "app/frames/EventOnTimeForm.win32.h"

#include "lib/DateUtils.h"
#include "services/uLocalClock.h"

namespace {

TDate PickerDate(TDateTime value) {
  TDate date;
  DecodeDate(value, date.Year, date.Month, date.Day);
  return date;
}

// Yields the bare day. A stored date with a time part still survives an unchanged save, because
// Fields compares the picker with what it read after loading.
TDateTime PickedDate(const TDate& date) {
  TDateTime value = 0;
  TryEncodeDate(date.Year, date.Month, date.Day, value);
  return value;
}

}  // namespace

TForm_EventOnTime::TForm_EventOnTime() : TConfigFrame(ClassName) {
  TimeOfDay.Create(this);
  CheckBox_Date.Create({.Parent = this, .Name = "CheckBox_Date", .Caption = "On a specific day:", .OnChange = [this] {
                          CheckBox_DateClick();
                        }});
  DateTimePicker.Create({.Parent = this, .Name = "DateTimePicker"});
  FLayout.Add(TimeOfDay.Layout(), {.Align = TAlign::Start}).AddSpace(4).Add(CheckBox_Date, {.Align = TAlign::Start});
  FLayout.Add(DateTimePicker, {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);

  TimeOfDay.AddField(Fields, &TConfig::Time);
  Fields.Add(&TConfig::UseDate, CheckBox_Date);
  Fields.Add<TDateTime>(
      &TConfig::Date, [this](const TDateTime& date) { DateTimePicker.SetDate(PickerDate(date)); },
      [this] { return PickedDate(DateTimePicker.Date()); });
  DateTimePicker.SetDate(PickerDate(Now()));
  CheckBox_DateClick();
}

// LoadFrom may have changed the box since the constructor applied the rule.
void TForm_EventOnTime::VisibilityChanged(bool hidden) {
  if (!hidden) CheckBox_DateClick();
}

void TForm_EventOnTime::CheckBox_DateClick() { DateTimePicker.SetEnabled(CheckBox_Date.Checked()); }
