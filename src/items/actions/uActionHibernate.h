// The hibernate action: hibernates the computer, with the settings of the sleep action.
#pragma once
#include "items/actions/uActionSleep.h"

class TZeActionHibernate : public TZeActionSleep {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
