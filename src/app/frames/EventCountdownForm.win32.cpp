#include "app/frames/EventCountdownForm.win32.h"

TForm_EventCountdown::TForm_EventCountdown() : TConfigFrame(ClassName) {
  Time.Create(this);
  FLayout.Add(Time.Layout(), {.Align = TAlign::Start}).AddStretch();
  SetLayout(&FLayout);
  Fields.Add<int32_t>(
      &TConfig::Time, [this](int32_t time) { Time.Show(time); }, [this] { return Time.Read(); });
}
