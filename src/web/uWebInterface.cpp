#include "web/uWebInterface.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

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

// Keeps the dot: "/screenshot.jpg" gives ".jpg", and "/screenshot" gives an empty string, which
// the screenshot branch of HandleRequest treats as PNG.
std::string LowerExtension(const std::string& path) {
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : LowerCase(path.substr(dot));
}

uint64_t NowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

bool RunWebCommand(const std::string& commandLine) {
  try {
    RunCommandLine(commandLine, "", false);
    return true;
  } catch (const std::exception&) { return false; }
}

int32_t KillWebProcesses(const std::string& name) { return KillProcessesByName(name); }

// The global WebInterface is constructed before main, so PlatformWebInterfaceSystem must work that
// early; it returns a function-local static, which is created on first use.
TWebInterface::TWebInterface() : FCpuUsage(CreateCpuUsage()), FSystem(&PlatformWebInterfaceSystem()) {}

// Destroying a std::thread that is still joinable terminates the program, and the running thread
// uses this object's members.
TWebInterface::~TWebInterface() { Stop(); }

// Only stores the location; the templates change at the next ReloadTemplates.
void TWebInterface::SetTemplatesLocation(const std::string& folder, const std::string& mask) {
  FTemplatesFolder = folder;
  FTemplatesMask = mask;
}

void TWebInterface::SetCertificateFiles(const std::string& keyFile, const std::string& certificateFile) {
  FKeyFile = keyFile;
  FCertificateFile = certificateFile;
}

// Rendering reads FTemplates on the server thread without a lock, so call this while that thread
// is not running, as Start does.
void TWebInterface::ReloadTemplates() {
  FTemplates.Clear();
  FTemplates.LoadFromFolder(FTemplatesFolder, FTemplatesMask);
}

void TWebInterface::Start() {
  if (FActive) return;
  try {
    ReloadTemplates();
    TWebInterfaceListen listen = FHost->Listen();
    FServer = std::make_unique<TWebServer>();
    FServer->OnRequest = [this](TWebRequest& request, TWebResponse& response) {
      return HandleRequest(request, response);
    };
    FServer->SetSSL(listen.HTTPS, FKeyFile, FCertificateFile);
    FServer->Start(listen.Port, listen.IP);
    FNames = {listen.IP, FServer->GetPort(), listen.HTTPS, FSystem->MachineNames()};
  } catch (const std::exception& e) {
    FServer.reset();
    MessageDlg(e.what(), TMsgDlgType::mtWarning, mbOK);
    return;
  }
  FTerminate = false;
  FThread = std::thread([this] { RunServerThread(); });
  FActive = true;
}

// Must not be called from a request handler, since the thread would then join itself; "/close"
// only posts to the GUI thread. A repeated call, such as the destructor's after an explicit Stop,
// finds neither a joinable thread nor a server.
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
  if (FHost->Listen().Enabled) Restart();
  else Stop();
}

uint16_t TWebInterface::Port() const { return FServer ? FServer->GetPort() : 0; }

void TWebInterface::ProcessServerEvents(int32_t timeoutMs) {
  if (FActive) FServer->ProcessEvents(timeoutMs);
}

// An exception that left this function would end the program through std::terminate, so the catch
// sits inside the loop, around each pass.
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
  TWebInterfaceAccess access = FHost->Access();
  if (access.Username.empty() && access.Password.empty()) return true;
  // Both parts are always compared, so a wrong name takes as long as a wrong password.
  bool nameMatches = username == access.Username;
  bool passwordMatches = access.Password.empty() ? password.empty() : SameDigest(GetMD5Hex(password), access.Password);
  return nameMatches & passwordMatches;
}

void TWebInterface::EscapeTemplateValue(const std::string&, TTemplateValue& value) {
  // Values that are not text, such as the flag PresetsAvailable, pass through unchanged.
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
    if (!FCpuUsage->Initialized()) FCpuUsage->Initialize();
    else text = Format("%.1f", {FCpuUsage->GetUsage()}) + " %";
  } catch (const std::exception&) { text = "ERROR"; }
  return text;
}

// All three templates render from the same view, so header and footer see its values too. If one
// raises, the partial body is dropped, because HandleRequest creates the response stream only
// after the page is complete.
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
    std::string page;  // a rendering that fails leaves the last one, which is then made again
    WriteHomePage(page);
    FHomePage = std::move(page);
    FHomePageMadeAt = now;
    FHomePageMade = true;
  }
  return FHomePage;
}

void TWebInterface::WriteHomePage(std::string& body) {
  std::unique_ptr<TTemplateView> view = CreatePageView();
  view->SetValue("SectionActions", sactions.Str());
  view->SetValue("Execute", sexecute.Str());
  // Created before the loop so that the list exists even without any quick action; Presets below
  // is handled the same way.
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
    // A preset has no separate ID: PresetMessage looks it up by its name.
    child.SetValue("ID", name);
    child.SetValue("Name", name);
  }
  view->SetValue("SectionExtra", sextra.Str());
  // HandleRequest matches these paths literally, so a change here needs the same change there.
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
    view->SetValue("CommandLineCaption", scommandline.Str());
  }
  view->SetValue("ProcessNameCaption", sprocessname.Str());
  view->SetValue("ProcessIDCaption", sprocessid.Str());
  view->AddChildList("Processes");
  TProcessList processes;
  if (ListProcesses(processes)) {
    // By name as a reader looks for one, then by ID.
    std::sort(processes.begin(), processes.end(), [](const TProcessEntry& a, const TProcessEntry& b) {
      int order = CompareText(a.Name, b.Name);
      return order != 0 ? order < 0 : a.ProcessId < b.ProcessId;
    });
    for (const TProcessEntry& process : processes) {
      TTemplateView& child = view->AddChild("Processes");
      child.SetValue("ProcessName", process.Name);
      child.SetValue("ProcessID", IntToStr(static_cast<int64_t>(process.ProcessId)));
    }
  }
  WritePage(body, *view, "processes.html");
}

std::string TWebInterface::ActionMessage(TWebRequest& request) {
  std::string id;
  if (!request.GetParameters().TryGetValue("id", id) || !FindQuickAction(id)) return sinvalidqueryparameters.Str();
  FHost->Post(TWebCommand::RunQuickAction, id);
  return Format(srequestedexecuteaction.Str(), {GetQuickActionCaption(id)});
}

std::string TWebInterface::PresetMessage(TWebRequest& request) {
  std::string name;
  if (!request.GetParameters().TryGetValue("name", name)) return sinvalidqueryparameters.Str();
  // Only a preset of the listing is handed on: the name comes from outside and must never
  // reach a file outside the presets folder.
  if (!IsListedPresetName(name)) return Format(snosuchpreset.Str(), {name});
  FHost->Post(TWebCommand::StartPreset, name);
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
  return killed > 0 ? Format(skillednumprocesses.Str(static_cast<unsigned long>(killed)), {IntToStr(killed)})
                    : snomatchingprocesses.Str();
}

bool TWebInterface::CommandsAllowed() { return FHost->Access().AllowCmdExec; }

// Without the templates the page cannot be made: the server then sends its own plain one.
void TWebInterface::AnswerError(TWebResponse& response, TLHTTPStatus status, const std::string& message) {
  response.Status = status;
  try {
    std::string body;
    WriteMessagePage(body, message, true);
    response.Body = std::move(body);
  } catch (const std::exception&) { response.Body.reset(); }
}

void TWebInterface::HomeRoute(TWebRequest&, TWebResponse& response) { response.Body = HomePage(); }

void TWebInterface::FaviconRoute(TWebRequest&, TWebResponse& response) {
  response.ContentType = "image/x-icon";
  response.Charset.clear();
  FSystem->SaveApplicationIcon(response.Body.emplace());
}

void TWebInterface::ScreenshotRoute(TWebRequest& request, TWebResponse& response) {
  std::string extension = LowerExtension(request.Path);
  bool jpeg = extension == ".jpg" || extension == ".jpeg";
  response.Charset.clear();
  response.ContentType = jpeg ? "image/jpeg" : "image/png";
  auto picture = FScreenshots.Take(jpeg ? TScreenshotFormat::JPEG : TScreenshotFormat::PNG, response.Pending);
  if (picture) response.Body = *picture;  // else asked again once the capture is done
}

void TWebInterface::InfoRoute(TWebRequest&, TWebResponse& response) { WriteInfoPage(response.Body.emplace()); }

void TWebInterface::CloseRoute(TWebRequest&, TWebResponse& response) {
  WriteMessagePage(response.Body.emplace(), sprogramisclosing.Str(), false);
  FHost->Post(TWebCommand::CloseApplication, "");
}

void TWebInterface::ActionRoute(TWebRequest& request, TWebResponse& response) {
  WriteMessagePage(response.Body.emplace(), ActionMessage(request), true);
}

void TWebInterface::PresetRoute(TWebRequest& request, TWebResponse& response) {
  WriteMessagePage(response.Body.emplace(), PresetMessage(request), true);
}

void TWebInterface::ProcessesRoute(TWebRequest&, TWebResponse& response) {
  WriteProcessesPage(response.Body.emplace(), CommandsAllowed());
}

// Whatever else the request holds: nothing of it is looked at while commands are off.
void TWebInterface::RunRoute(TWebRequest& request, TWebResponse& response) {
  if (!CommandsAllowed()) return AnswerError(response, TLHTTPStatus::hsForbidden, scommandsnotallowed.Str());
  WriteMessagePage(response.Body.emplace(), RunMessage(request), true);
}

void TWebInterface::KillRoute(TWebRequest& request, TWebResponse& response) {
  if (!CommandsAllowed()) return AnswerError(response, TLHTTPStatus::hsForbidden, scommandsnotallowed.Str());
  WriteMessagePage(response.Body.emplace(), KillMessage(request), true);
}

const TWebInterface::TRoute TWebInterface::kRoutes[] = {
    {"/", false, &TWebInterface::HomeRoute},
    {"/favicon.ico", false, &TWebInterface::FaviconRoute},
    {"/screenshot", false, &TWebInterface::ScreenshotRoute},
    {"/screenshot.png", false, &TWebInterface::ScreenshotRoute},
    {"/screenshot.jpg", false, &TWebInterface::ScreenshotRoute},
    {"/screenshot.jpeg", false, &TWebInterface::ScreenshotRoute},
    {"/info", false, &TWebInterface::InfoRoute},
    {"/close", true, &TWebInterface::CloseRoute},
    {"/action", true, &TWebInterface::ActionRoute},
    {"/preset", true, &TWebInterface::PresetRoute},
    {"/processes", false, &TWebInterface::ProcessesRoute},
    {"/run", true, &TWebInterface::RunRoute},
    {"/kill", true, &TWebInterface::KillRoute},
};

bool TWebInterface::Admit(TWebRequest& request, TWebResponse& response, const TRoute*& route) {
  // A name that only rebinds to this machine must not reach any page, the login included.
  if (!IsOwnHost(request.Host, FNames)) {
    response.Status = TLHTTPStatus::hsBadRequest;
    return false;
  }
  TWebInterfaceAccess access = FHost->Access();
  if (!access.Username.empty() || !access.Password.empty()) {
    uint64_t now = NowMs();
    // Too many failures from this address: its password is not even checked for a while.
    if (int wait = FLoginGuard.RetryAfterSeconds(request.RemoteAddress, now); wait > 0) {
      response.Status = TLHTTPStatus::hsTooManyRequests;
      response.RetryAfterSeconds = wait;
      return false;
    }
    if (!CheckLogin(request.Username, request.Password)) {
      if (request.HasCredentials) FLoginGuard.Failed(request.RemoteAddress, now);
      // The page is what the browser shows when the user cancels its login box.
      AnswerError(response, TLHTTPStatus::hsUnauthorized, sloginrequired.Str());
      response.Realm = FSystem->ApplicationTitle() + " Web Interface";
      return false;
    }
    if (request.HasCredentials) FLoginGuard.Succeeded(request.RemoteAddress);
  }
  route =
      std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const TRoute& row) { return row.Path == request.Path; });
  if (route == std::end(kRoutes)) {
    AnswerError(response, TLHTTPStatus::hsNotFound, snosuchpage.Str());
    return false;
  }
  if (!route->ChangesState) return true;
  // A command runs only for GET: HEAD and the rest must change nothing.
  if (request.Method != "GET") {
    AnswerError(response, TLHTTPStatus::hsNotAllowed, scommandneedslink.Str());
    response.Allow = "GET";
    return false;
  }
  // A page of another site (another port of this host included) must not make the user's
  // browser give a command.
  if (IsCrossSiteRequest(FNames.HTTPS, request.Host, request.Header("Origin"), request.Header("Referer"),
                         request.Header("Sec-Fetch-Site"))) {
    AnswerError(response, TLHTTPStatus::hsForbidden, sfromanothersite.Str());
    return false;
  }
  return true;
}

bool TWebInterface::HandleRequest(TWebRequest& request, TWebResponse& response) {
  const TRoute* route = nullptr;
  if (!Admit(request, response, route)) return true;
  try {
    (this->*route->Handler)(request, response);
  } catch (...) {
    // The pages' own error page when it can be made; else the error goes on to the server,
    // which answers with its plain one.
    TWebResponse failed;
    AnswerError(failed, TLHTTPStatus::hsInternalError, spagefailed.Str());
    if (!failed.Body) {
      response.Body.reset();
      throw;
    }
    response = std::move(failed);
  }
  return true;
}
