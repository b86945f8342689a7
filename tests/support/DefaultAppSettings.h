// The program's settings at their defaults while the scope lives, as a first start has them, and
// again afterwards, so that no test sees what another one set.
#pragma once
#include "app/uSettings.h"

class TDefaultAppSettings {
public:
  TDefaultAppSettings() { Reset(); }
  ~TDefaultAppSettings() { Reset(); }
  TDefaultAppSettings(const TDefaultAppSettings&) = delete;
  TDefaultAppSettings& operator=(const TDefaultAppSettings&) = delete;

  // Back to the defaults at once.
  static void Reset() {
    AppSettings = {};
    SetWebInterfaceAccess({});
  }
};
