#include "items/actions/uActionCloseWindow.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWindowTools.h"

namespace {

constexpr TResourceString name_action_closewindow{"uplanneractions.name_action_closewindow", "Close Window"};
constexpr TResourceString sactionclosewindowtitle{"uplanneractions.sactionclosewindowtitle", "Close window \"%s\""};
constexpr TResourceString sactionquitwindowtitle{"uplanneractions.sactionquitwindowtitle", "Quit window \"%s\""};
constexpr TResourceString sactionkillwindowtitle{"uplanneractions.sactionkillwindowtitle", "Kill window \"%s\""};

}  // namespace

std::string TZeActionCloseWindow::GetDescription() const {
  switch (FConfig.Method) {
    case TCloseWindowMethod::cwmClose:
      return Format(sactionclosewindowtitle.Str(), {FConfig.WindowTitle});
    case TCloseWindowMethod::cwmQuit:
      return Format(sactionquitwindowtitle.Str(), {FConfig.WindowTitle});
    case TCloseWindowMethod::cwmKill:
      return Format(sactionkillwindowtitle.Str(), {FConfig.WindowTitle});
    default:
      return "";
  }
}

const TSettingsKeys<TCloseWindowConfig>& TZeActionCloseWindow::SettingsKeys() const {
  // Built at the first call and shared by every action of this type, which works because the table
  // holds member pointers and not the values of one action.
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("WindowTitle", &TConfig::WindowTitle)
                               .Add("Method", &TConfig::Method, TAbsentKey::KeepsValue);
  return keys;
}

bool TZeActionCloseWindow::Execute(TActionRequest&) {
  switch (FConfig.Method) {
    case TCloseWindowMethod::cwmClose:
      return CloseWindowByTitle(FConfig.WindowTitle);
    case TCloseWindowMethod::cwmQuit:
      return QuitWindowByTitle(FConfig.WindowTitle);
    case TCloseWindowMethod::cwmKill:
      return KillWindowByTitle(FConfig.WindowTitle);
    default:
      return false;
  }
}

void TZeActionCloseWindow::InitNames() {
  FID = "CloseWindow";
  FName = name_action_closewindow;
}
