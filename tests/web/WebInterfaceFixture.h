// A web interface over the shipped page templates, with a fake system, fake dialogs and CPU
// samplers, a presets folder of its own, quick actions of the test's choice and the main window's
// command queue emptied before and after. The web settings are put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/uGuiCommandQueue.h"
#include "app/uSettings.h"
#include "app/uWebInterfaceHost.h"
#include "core/uPresets.h"
#include "core/uQuickActionRegistry.h"
#include "support/DefaultAppSettings.h"
#include "support/FakeDialogs.h"
#include "support/FakeUsageSamplers.h"
#include "support/TempFolder.h"
#include "web/uWebInterface.h"

// Takes what precedes the last "/tests/" in this header's own path as the source root, so
// "/src/tests/web/WebInterfaceFixture.h" gives "/src/data/WebInterface/Templates". The compiler
// must have been given a path with forward slashes.
inline std::string ShippedTemplatesFolder() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("/tests/")) + "/data/WebInterface/Templates";
}

class TFakeWebSystem : public IWebInterfaceSystem {
public:
  std::string ApplicationTitle() override { return "Zentrio"; }
  void SaveApplicationIcon(std::string& stream) override { stream += Icon; }
  std::string CurrentUserName() override { return UserName; }
  int64_t SecondsSinceBoot() override { return Uptime; }
  std::vector<std::string> MachineNames() override { return {"TestBox", "192.168.1.20"}; }

  std::string Icon = "ICO-BYTES";
  std::string UserName = "ann";
  // 1 day, 1 hour, 1 minute and 1 second (86400 + 3600 + 60 + 1), so each unit of a formatted
  // uptime shows up as a 1.
  int64_t Uptime = 90061;
};

// A quick action that only has an ID and a caption.
class TNamedQuickAction : public TZeQuickActionObject {
public:
  TNamedQuickAction(std::string id, std::string caption) : FID(std::move(id)), FCaption(std::move(caption)) {}
  std::string GetID() const override { return FID; }
  std::string GetCaption() const override { return FCaption; }
  bool Execute() override { return true; }

private:
  std::string FID, FCaption;
};

struct TWebAnswer {
  TLHTTPStatus Status;
  bool HasBody;
  std::string Body, ContentType, Charset, Realm, Allow;
  int RetryAfterSeconds;
};

// The address and port the fixture's web interface pretends to listen on.
constexpr const char* kOwnHost = "127.0.0.1:8080";

class WebInterfaceFixture : public testing::Test {
protected:
  WebInterfaceFixture() {
    Web = std::make_unique<TWebInterface>();
    Web->SetSystem(System);
    Web->SetHost(AppWebInterfaceHost());
    Web->SetServerNames({"127.0.0.1", 8080, false, {}});
    Web->SetTemplatesLocation(ShippedTemplatesFolder(), "*.html");
    Web->ReloadTemplates();
    SetPresetsFolder(Presets.Path());
    AddQuickAction(std::make_unique<TNamedQuickAction>("monitor_off", "Turn the monitor off"));
    AddQuickAction(std::make_unique<TNamedQuickAction>("odd", "Tom & \"Jerry\" <b>"));
    GuiCommands().Drain();
  }
  ~WebInterfaceFixture() override {
    Web.reset();
    FreeQuickActionList();
    GuiCommands().Drain();
  }

  // The temporary stream is closed at the end of the statement, so the file is complete when this
  // returns.
  void AddPreset(const std::string& name) { std::ofstream(Presets / (name + ".spr")) << "[General]\n"; }

  // Changes this one field of the current access and keeps the others as a test has set them.
  void AllowCommands(bool allowed) {
    TWebInterfaceAccess access = GetWebInterfaceAccess();
    access.AllowCmdExec = allowed;
    SetWebInterfaceAccess(access);
  }

  // A GET from 127.0.0.1 to kOwnHost, unless the headers name another Host; with credentials
  // when a user or password is given.
  TWebAnswer Request(const std::string& path, const std::string& query = "", const std::string& user = "",
                     const std::string& password = "",
                     const std::vector<std::pair<std::string, std::string>>& headers = {},
                     const std::string& method = "GET") {
    TWebRequest request;
    request.Method = method;
    request.Headers = headers;
    request.Host = kOwnHost;
    for (const auto& [name, value] : headers)
      if (name == "Host") request.Host = value;
    request.RemoteAddress = "127.0.0.1";
    request.Path = path;
    request.SetQueryString(query);
    request.Username = user;
    request.Password = password;
    request.HasCredentials = !user.empty() || !password.empty();
    TWebResponse response;
    EXPECT_TRUE(Web->HandleRequest(request, response));
    return {response.Status,      response.Body.has_value(), response.Body.value_or(""),
            response.ContentType, response.Charset,          response.Realm,
            response.Allow,       response.RetryAfterSeconds};
  }

  TFakeDialogs Dialogs;
  TFakeCpuUsages CpuUsages;
  TFakeWebSystem System;
  TTempFolder Presets;
  std::unique_ptr<TWebInterface> Web;

private:
  TDefaultAppSettings FSettings;
};
