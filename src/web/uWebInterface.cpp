#include "web/uWebInterface.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

#include "app/uGuiCommandQueue.h"
#include "app/uSettings.h"
#include "core/uPresets.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Dialogs.h"
#include "lib/SysUtils.h"
#include "services/uMiscUtils.h"
#include "services/uProcessUtils.h"
#include "services/uWinUtils.h"

TWebInterface WebInterface;

namespace {

constexpr int32_t kServerPassMs = 100;
// The home page is the same for every request until the presets or the language change, and
// listing the presets folder alone took most of its time under Wine (0.2 of 0.27 ms): it is
// rendered again once the last rendering is a second old.
constexpr auto kHomePageFor = std::chrono::seconds(1);

std::string LowerExtension(const std::string& path) {
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : LowerCase(path.substr(dot));
}

// "host[:port]" of a "scheme://host[:port]/..." text, lower-cased, with the scheme's default
// port left out; empty when the text names no authority.
std::string AuthorityOf(std::string_view url) {
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  std::string scheme = LowerCase(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  std::string authority = LowerCase(rest.substr(0, rest.find_first_of("/?#")));
  std::string defaultPort = scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
  if (!defaultPort.empty() && authority.size() > defaultPort.size() &&
      authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
    authority.resize(authority.size() - defaultPort.size());
  return authority;
}

// The Host header the same way; its default port depends on the scheme the origin names.
bool SameAuthority(std::string_view host, std::string_view url) {
  std::string origin = AuthorityOf(url);
  if (origin.empty()) return false;
  std::string target = LowerCase(host);
  return target == origin || target == origin + ":80" || target == origin + ":443";
}

}  // namespace

bool IsCrossSiteRequest(std::string_view host, std::string_view origin, std::string_view referer,
                        std::string_view secFetchSite) {
  if (SameText(secFetchSite, "cross-site")) return true;
  if (!origin.empty()) return !SameAuthority(host, origin);  // "null" included: an opaque origin
  if (!referer.empty()) return !SameAuthority(host, referer);
  return false;
}

bool SameDigest(std::string_view a, std::string_view b) {
  unsigned difference = a.size() != b.size();
  size_t length = std::max(a.size(), b.size());
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    difference |= unsigned(x ^ y);
  }
  return difference == 0;
}

void PostQuickActionToMainWindow(const std::string& id) { GuiCommands().Post(TGuiCommandKind::RunQuickAction, id); }

void PostPresetToMainWindow(const std::string& name) { GuiCommands().Post(TGuiCommandKind::StartPreset, name); }

void PostCloseToMainWindow() { GuiCommands().Post(TGuiCommandKind::CloseApplication); }

bool RunWebCommand(const std::string& commandLine) {
  try {
    RunCommandLine(commandLine, "", false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int32_t KillWebProcesses(const std::string& name) { return KillProcessesByName(name); }

TWebInterface::TWebInterface() : FCpuUsage(CreateCpuUsage()), FSystem(&PlatformWebInterfaceSystem()) {}

TWebInterface::~TWebInterface() { Stop(); }

void TWebInterface::SetTemplatesLocation(const std::string& folder, const std::string& mask) {
  FTemplatesFolder = folder;
  FTemplatesMask = mask;
}

void TWebInterface::SetCertificateFiles(const std::string& keyFile, const std::string& certificateFile) {
  FKeyFile = keyFile;
  FCertificateFile = certificateFile;
}

void TWebInterface::ReloadTemplates() {
  FTemplates.Clear();
  FTemplates.LoadFromFolder(FTemplatesFolder, FTemplatesMask);
}

void TWebInterface::Start() {
  if (FActive) return;
  try {
    ReloadTemplates();
    FServer = std::make_unique<TWebServer>();
    FServer->OnRequest = [this](TWebRequest& request, TWebResponse& response) {
      return HandleRequest(request, response);
    };
    FServer->SetSSL(WebInterfaceHTTPS, FKeyFile, FCertificateFile);
    FServer->Start(WebInterfacePort, WebInterfaceIP);
  } catch (const std::exception& e) {
    FServer.reset();
    MessageDlg(e.what(), TMsgDlgType::mtWarning, mbOK);
    return;
  }
  FTerminate = false;
  FThread = std::thread([this] { RunServerThread(); });
  FActive = true;
}

void TWebInterface::Stop() {
  if (FThread.joinable()) {
    FTerminate = true;
    FThread.join();
  }
  if (FServer) {
    FServer->Stop(false);
    FServer.reset();
  }
  FActive = false;
}

void TWebInterface::Restart() {
  if (FActive) Stop();
  Start();
}

void TWebInterface::ApplySettings() {
  if (WebInterfaceEnabled)
    Restart();
  else
    Stop();
}

uint16_t TWebInterface::Port() const { return FServer ? FServer->GetPort() : 0; }

void TWebInterface::ProcessServerEvents(int32_t timeoutMs) {
  if (FActive) FServer->ProcessEvents(timeoutMs);
}

void TWebInterface::RunServerThread() {
  while (!FTerminate) {
    try {
      ProcessServerEvents(kServerPassMs);
      // Passes before Start has marked the interface active do nothing; they must not spin.
      if (!FActive) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } catch (...) {
      // A failed pass ends nothing: its request was answered 500 already, and the next one is
      // served. A pause of one pass keeps a fault that repeats from taking a whole processor.
      std::this_thread::sleep_for(std::chrono::milliseconds(kServerPassMs));
    }
  }
}

bool TWebInterface::CheckLogin(const std::string& username, const std::string& password) const {
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  if (access.Username.empty() && access.Password.empty()) return true;
  // Both parts are always compared, so a wrong name takes as long as a wrong password.
  bool nameMatches = username == access.Username;
  bool passwordMatches = access.Password.empty() ? password.empty() : SameDigest(GetMD5Hex(password), access.Password);
  return nameMatches & passwordMatches;
}

void TWebInterface::EscapeTemplateValue(const std::string&, TTemplateValue& value) {
  if (value.IsText()) value = HTMLEscape(value.AsText(), true);
}

std::unique_ptr<TTemplateView> TWebInterface::CreatePageView() {
  auto view = std::make_unique<TTemplateView>();
  view->SetValueHook(&TWebInterface::EscapeTemplateValue);
  view->SetValue("HeaderCaption", FSystem->ApplicationTitle() + " " + swebinterface.Str());
  return view;
}

std::string TWebInterface::GetCpuUsageText() {
  std::string text = "--";
  try {
    if (!FCpuUsage->Initialized())
      FCpuUsage->Initialize();
    else
      text = Format("%.1f", {FCpuUsage->GetUsage()}) + " %";
  } catch (const std::exception&) {
    text = "ERROR";
  }
  return text;
}

void TWebInterface::WritePage(std::string& body, const TTemplateView& view, const std::string& pageTemplate) {
  for (const std::string& name : {std::string("header.html"), pageTemplate, std::string("footer.html")})
    body += FTemplates.GetByName(name).Render(view);
}

void TWebInterface::WriteMessagePage(std::string& body, const std::string& message, bool backToHome) {
  std::unique_ptr<TTemplateView> view = CreatePageView();
  view->SetValue("Message", message);
  if (backToHome) view->SetValue("BackToHome", sbacktohome.Str());
  WritePage(body, *view, "message.html");
}

const std::string& TWebInterface::HomePage() {
  auto now = std::chrono::steady_clock::now();
  if (!FHomePageMade || now - FHomePageMadeAt >= kHomePageFor) {
    FHomePageMade = false;
    FHomePage.clear();
    WriteHomePage(FHomePage);
    FHomePageMadeAt = now;
    FHomePageMade = true;
  }
  return FHomePage;
}

void TWebInterface::WriteHomePage(std::string& body) {
  std::unique_ptr<TTemplateView> view = CreatePageView();
  view->SetValue("SectionActions", sactions.Str());
  view->SetValue("Execute", sexecute.Str());
  view->AddChildList("Actions");
  for (const auto& action : QuickActions) {
    TTemplateView& child = view->AddChild("Actions");
    child.SetValue("ID", action->GetID());
    child.SetValue("Name", action->GetCaption());
  }
  view->SetValue("SectionPresets", spresets.Str());
  view->SetValue("Start", sstart.Str());
  view->SetValue("NoPresetsFound", snopresetsfound.Str());
  view->AddChildList("Presets");
  std::vector<std::string> presets;
  FillPresetNames(presets);
  view->SetValue("PresetsAvailable", !presets.empty());
  for (const std::string& name : presets) {
    TTemplateView& child = view->AddChild("Presets");
    child.SetValue("ID", name);
    child.SetValue("Name", name);
  }
  view->SetValue("SectionExtra", sextra.Str());
  const std::pair<const char*, std::string> extra[] = {
      {"/info", ssysteminformation.Str()},
      {"/processes", sprocessmanagement.Str()},
      {"/screenshot.png", sdesktopscreenshot.Str() + " (PNG)"},
      {"/screenshot.jpg", sdesktopscreenshot.Str() + " (JPG)"},
      {"/close", scloseapplication.Str()},
  };
  for (const auto& [url, title] : extra) {
    TTemplateView& child = view->AddChild("Extra");
    child.SetValue("URL", url);
    child.SetValue("Title", title);
  }
  WritePage(body, *view, "home.html");
}

void TWebInterface::WriteInfoPage(std::string& body) {
  std::unique_ptr<TTemplateView> view = CreatePageView();
  view->AddChildList("InfoList");
  view->SetValue("BackToHome", sbacktohome.Str());
  view->SetValue("SectionInfo", ssysteminformation.Str());
  const std::pair<std::string, std::string> facts[] = {
      {ssystemuptimeheader.Str(), SecondsToDurationText(FSystem->SecondsSinceBoot())},
      {scpuusageheader.Str(), GetCpuUsageText()},
      {sloggedinasheader.Str(), FSystem->CurrentUserName()},
  };
  for (const auto& [caption, value] : facts) {
    TTemplateView& child = view->AddChild("InfoList");
    child.SetValue("Caption", caption);
    child.SetValue("Value", value);
  }
  WritePage(body, *view, "info.html");
}

void TWebInterface::WriteProcessesPage(std::string& body, bool commandsAllowed) {
  std::unique_ptr<TTemplateView> view = CreatePageView();
  view->SetValue("BackToHome", sbacktohome.Str());
  view->SetValue("SectionProcesses", srunningprocesses.Str());
  view->SetValue("SectionProcessManagement", sprocessmanagement.Str());
  view->SetValue("ProcessManagementEnabled", commandsAllowed);
  if (commandsAllowed) {
    view->SetValue("RunCommand", sruncommand.Str());
    view->SetValue("KillProcess", skillprocess.Str());
  }
  view->AddChildList("Processes");
  TProcessList processes;
  if (ListProcesses(processes))
    for (const TProcessEntry& process : processes) view->AddChild("Processes").SetValue("ProcessName", process.Name);
  WritePage(body, *view, "processes.html");
}

std::string TWebInterface::ActionMessage(TWebRequest& request) {
  std::string id;
  if (!request.GetParameters().TryGetValue("id", id) || !FindQuickAction(id)) return sinvalidqueryparameters.Str();
  PostQuickActionToMainWindow(id);
  return Format(srequestedexecuteaction.Str(), {GetQuickActionCaption(id)});
}

std::string TWebInterface::PresetMessage(TWebRequest& request) {
  std::string name;
  if (!request.GetParameters().TryGetValue("name", name)) return sinvalidqueryparameters.Str();
  // Only a preset of the listing is handed on: the name comes from outside and must never
  // reach a file outside the presets folder.
  if (IsListedPresetName(name)) PostPresetToMainWindow(name);
  return Format(srequestedstartpreset.Str(), {name});
}

std::string TWebInterface::RunMessage(TWebRequest& request) {
  std::string command;
  if (!request.GetParameters().TryGetValue("command", command)) return sinvalidqueryparameters.Str();
  return RunWebCommand(command) ? scommandexecutedsuccessfully.Str() : scommandfailedtoexecute.Str();
}

std::string TWebInterface::KillMessage(TWebRequest& request) {
  std::string process;
  if (!request.GetParameters().TryGetValue("process", process)) return sinvalidqueryparameters.Str();
  int32_t killed = KillWebProcesses(process);
  return killed > 0 ? Format(skillednumprocesses.Str(), {IntToStr(killed)}) : snomatchingprocesses.Str();
}

bool TWebInterface::HandleRequest(TWebRequest& request, TWebResponse& response) {
  if (!CheckLogin(request.Username, request.Password)) {
    response.Status = TLHTTPStatus::hsUnauthorized;
    response.Realm = FSystem->ApplicationTitle() + " Web Interface";
    return true;
  }
  const std::string& path = request.Path;
  // A command that changes something is refused when a browser says a page of another site
  // asked for it, so that a page on the web cannot make the user's browser run it.
  bool command = path == "/close" || path == "/action" || path == "/preset" || path == "/run" || path == "/kill";
  if (command && IsCrossSiteRequest(request.Header("Host"), request.Header("Origin"), request.Header("Referer"),
                                    request.Header("Sec-Fetch-Site"))) {
    response.Status = TLHTTPStatus::hsForbidden;
    return true;
  }
  std::string body;
  if (path == "/") {
    body = HomePage();
  } else if (path == "/favicon.ico") {
    response.ContentType = "image/x-icon";
    response.Charset.clear();
    FSystem->SaveApplicationIcon(body);
  } else if (path == "/screenshot" || path == "/screenshot.png" || path == "/screenshot.jpg" ||
             path == "/screenshot.jpeg") {
    std::string extension = LowerExtension(path);
    bool jpeg = extension == ".jpg" || extension == ".jpeg";
    response.Charset.clear();
    response.ContentType = jpeg ? "image/jpeg" : "image/png";
    auto picture = FScreenshots.Take(jpeg ? TScreenshotFormat::JPEG : TScreenshotFormat::PNG, response.Pending);
    if (!picture) return true;  // asked again once the capture is done
    body = *picture;
  } else if (path == "/info") {
    WriteInfoPage(body);
  } else if (path == "/close") {
    WriteMessagePage(body, sprogramisclosing.Str(), false);
    PostCloseToMainWindow();
  } else if (path == "/action") {
    WriteMessagePage(body, ActionMessage(request), true);
  } else if (path == "/preset") {
    WriteMessagePage(body, PresetMessage(request), true);
  } else if (path == "/processes") {
    WriteProcessesPage(body, GetWebInterfaceAccess().AllowCmdExec);
  } else if (path == "/run" || path == "/kill") {
    // Whatever else the request holds: nothing of it is looked at while commands are off.
    if (!GetWebInterfaceAccess().AllowCmdExec) {
      response.Status = TLHTTPStatus::hsForbidden;
      return true;
    }
    WriteMessagePage(body, path == "/run" ? RunMessage(request) : KillMessage(request), true);
  } else {
    response.Status = TLHTTPStatus::hsNotFound;
    return true;
  }
  response.ContentStream = new std::istringstream(std::move(body));
  response.FreeStream = true;
  return true;
}
