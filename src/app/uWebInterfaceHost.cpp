#include "app/uWebInterfaceHost.h"

#include "app/uGuiCommandQueue.h"
#include "app/uSettings.h"

IWebInterfaceHost& AppWebInterfaceHost() {
  class TAppHost : public IWebInterfaceHost {
  public:
    TWebInterfaceAccess Access() override { return GetWebInterfaceAccess(); }
    TWebInterfaceListen Listen() override {
      return {AppSettings.WebInterfaceEnabled, AppSettings.WebInterfaceHTTPS, AppSettings.WebInterfaceIP,
              AppSettings.WebInterfacePort};
    }
    void Post(TWebCommand command, const std::string& text) override {
      switch (command) {
        case TWebCommand::RunQuickAction:
          GuiCommands().Post(TGuiCommandKind::RunQuickAction, text);
          break;
        case TWebCommand::StartPreset:
          GuiCommands().Post(TGuiCommandKind::StartPreset, text);
          break;
        case TWebCommand::CloseApplication:
          GuiCommands().Post(TGuiCommandKind::CloseApplication);
          break;
      }
    }
  };
  static TAppHost host;
  return host;
}
