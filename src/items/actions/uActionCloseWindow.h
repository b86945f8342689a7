// The close-window action: closes the window that a title or mask finds, asks its thread to quit,
// or ends the process that owns it (services/uWindowTools.h).
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"

enum class TCloseWindowMethod : uint8_t {
  cwmClose = 1,  // post WM_CLOSE: the window may ask the user or refuse
  cwmQuit = 2,   // post WM_QUIT: the window's thread leaves its message loop
  cwmKill = 3,   // terminate the process that owns the window
};

struct TCloseWindowConfig {
  TCloseWindowMethod Method = TCloseWindowMethod::cwmClose;  // other values do nothing
  std::string WindowTitle;                                   // an exact title or a mask
};

class TZeActionCloseWindow : public TZeConfigAction<TCloseWindowConfig> {
public:
  // Close, Quit or Kill window "<title>" by the method; empty for other methods.
  std::string GetDescription() const override;

protected:
  // "WindowTitle", then "Method"; a settings string without "Method" keeps the current one.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // True when the message was posted or the process told to end; false without a matching
  // window and for an unknown method. Does not wait for the window to go.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
