// The hibernate action's frame: the sleep action's controls.
#pragma once
#include "app/frames/ActionSleepForm.win32.h"
#include "items/actions/uActionHibernate.h"

class TForm_ActionHibernate : public TSuspendOptionsFrame<TZeActionHibernate> {
public:
  static constexpr const char* ClassName = "TForm_ActionHibernate";
  TForm_ActionHibernate() : TSuspendOptionsFrame(ClassName) {}
};
