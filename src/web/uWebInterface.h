// The built-in web interface: the program-wide WebInterface owns the web server, the page
// templates, a processor sampler for the information page and the thread that runs the server.
// Every request must name this server as its host and pass the configured login first; the
// paths of the route table then render pages from the templates or hand commands to the main
// window through the application's host interface (web/uWebInterfaceHost.h).
//
// Threads: Start, Stop, Restart, the setters and the destructor run on the GUI thread; the
// server thread handles every request, one at a time. Start builds the server completely before
// the thread runs and Stop ends the thread before it touches the server, so the server needs no
// lock. The login and the command switch are read at each request through the host's Access, a
// consistent copy of what the Options dialog last saved.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "lib/ResourceStrings.h"
#include "services/uCpuUsage.h"
#include "web/uTemplates.h"
#include "web/uWebInterfaceChecks.h"
#include "web/uWebInterfaceHost.h"
#include "web/uWebInterfaceLogin.h"
#include "web/uWebScreenshot.h"
#include "web/uWebServer.h"

constexpr TResourceString swebinterface{"uwebinterface.swebinterface", "Web Interface"};
constexpr TResourceString sbacktohome{"uwebinterface.sbacktohome", "Back to home page"};
constexpr TResourceString sactions{"uwebinterface.sactions", "Actions"};
constexpr TResourceString sexecute{"uwebinterface.sexecute", "Execute"};
constexpr TResourceString spresets{"uwebinterface.spresets", "Presets"};
constexpr TResourceString sstart{"uwebinterface.sstart", "Start"};
constexpr TResourceString sextra{"uwebinterface.sextra", "Extra"};
constexpr TResourceString sruncommand{"uwebinterface.sruncommand", "Run command"};
constexpr TResourceString skillprocess{"uwebinterface.skillprocess", "Kill process"};
constexpr TResourceString snopresetsfound{"uwebinterface.snopresetsfound", "(no presets found)"};
constexpr TResourceString ssysteminformation{"uwebinterface.ssysteminformation", "System information"};
constexpr TResourceString sprocessmanagement{"uwebinterface.sprocessmanagement", "Process management"};
constexpr TResourceString srunningprocesses{"uwebinterface.srunningprocesses", "Running processes"};
constexpr TResourceString sdesktopscreenshot{"uwebinterface.sdesktopscreenshot", "Screenshot of the desktop"};
constexpr TResourceString scloseapplication{"uwebinterface.scloseapplication", "Close the application"};
constexpr TResourceString sloggedinasheader{"uwebinterface.sloggedinasheader", "Logged in as:"};
constexpr TResourceString ssystemuptimeheader{"uwebinterface.ssystemuptimeheader", "System up time:"};
constexpr TResourceString scpuusageheader{"uwebinterface.scpuusageheader", "CPU usage:"};
constexpr TResourceString sprogramisclosing{"uwebinterface.sprogramisclosing", "Program is closing."};
constexpr TResourceString sinvalidqueryparameters{"uwebinterface.sinvalidqueryparameters", "Invalid query parameters!"};
constexpr TResourceString srequestedexecuteaction{"uwebinterface.srequestedexecuteaction",
                                                  "Requested \"%s\" action to be executed."};
constexpr TResourceString srequestedstartpreset{"uwebinterface.srequestedstartpreset",
                                                "Requested \"%s\" preset to be started."};
constexpr TResourceString scommandexecutedsuccessfully{"uwebinterface.scommandexecutedsuccessfully",
                                                       "Command executed successfully."};
constexpr TResourceString scommandfailedtoexecute{"uwebinterface.scommandfailedtoexecute",
                                                  "Failed to execute command!"};
constexpr TPluralResourceString skillednumprocesses{"uwebinterface.skillednumprocesses", "Killed %s process.",
                                                    "Killed %s processes."};
constexpr TResourceString snomatchingprocesses{"uwebinterface.snomatchingprocesses", "No matching processes found!"};
constexpr TResourceString snosuchpreset{"uwebinterface.snosuchpreset", "There is no preset named \"%s\"."};
constexpr TResourceString scommandline{"uwebinterface.scommandline", "Command line"};
constexpr TResourceString sprocessname{"uwebinterface.sprocessname", "Process name"};
constexpr TResourceString sprocessid{"uwebinterface.sprocessid", "ID"};
constexpr TResourceString sloginrequired{"uwebinterface.sloginrequired",
                                         "This page needs the web interface's user name and password. "
                                         "Reload the page to enter them again."};
constexpr TResourceString scommandsnotallowed{"uwebinterface.scommandsnotallowed",
                                              "Running commands and killing processes through the web interface "
                                              "is not allowed. It can be allowed in the program's options."};
constexpr TResourceString sfromanothersite{"uwebinterface.sfromanothersite",
                                           "This command was refused because another site or page asked for it. "
                                           "Use the links and buttons of these pages to give commands."};
constexpr TResourceString scommandneedslink{"uwebinterface.scommandneedslink",
                                            "This command is given only by opening its link."};
constexpr TResourceString snosuchpage{"uwebinterface.snosuchpage", "There is no page at this address."};
constexpr TResourceString spagefailed{"uwebinterface.spagefailed",
                                      "The page could not be made because of an error in the program."};

// What the pages read from the program and the machine beyond the portable services. The
// platform's implementation is installed by default; tests install a fake.
class IWebInterfaceSystem {
public:
  virtual ~IWebInterfaceSystem() = default;
  // The application's title; it does not change after start-up.
  virtual std::string ApplicationTitle() = 0;
  // Appends the application's icon in ICO format; raises when it cannot.
  virtual void SaveApplicationIcon(std::string& stream) = 0;
  // The account the program runs under.
  virtual std::string CurrentUserName() = 0;
  virtual int64_t SecondsSinceBoot() = 0;
  // This machine's own names and addresses (letter case as the system gives them); empty where
  // the system has none to tell.
  virtual std::vector<std::string> MachineNames() = 0;
};
IWebInterfaceSystem& PlatformWebInterfaceSystem();

class TWebInterface {
public:
  TWebInterface();
  ~TWebInterface();  // stops first
  TWebInterface(const TWebInterface&) = delete;
  TWebInterface& operator=(const TWebInterface&) = delete;

  // The application's side (not owned); before Start and before any request.
  void SetHost(IWebInterfaceHost& host) { FHost = &host; }
  void SetTemplatesLocation(const std::string& folder, const std::string& mask);
  void SetCertificateFiles(const std::string& keyFile, const std::string& certificateFile);
  // Loads the templates, listens on the settings' address and port (HTTPS when set) and starts
  // the server thread. Does nothing when active. A failure is shown in a warning box and leaves
  // the web interface inactive.
  void Start();
  // Ends the thread, then closes the server; harmless when inactive. The templates stay loaded.
  void Stop();
  void Restart();
  // After the Options dialog saved: Restart when WebInterfaceEnabled is set (a changed address,
  // port, protocol or template then takes effect), else Stop.
  void ApplySettings();
  void ReloadTemplates();
  bool Active() const { return FActive; }
  // The port listened on while active (the settings' port, or the one picked for port 0).
  uint16_t Port() const;

  // The login of a request's Basic credentials against the settings.
  bool CheckLogin(const std::string& username, const std::string& password) const;
  // The request handler of the server; always true. In this order: a Host that does not name
  // this server gets 400; an address that failed to log in too often 429; a failed login 401;
  // a path outside the route table 404; a command route asked with another method than GET 405,
  // and from another site 403. A page that fails gets 500 with the pages' own error page; when
  // even that cannot be made the handler raises, and the server answers with its own page.
  bool HandleRequest(TWebRequest& request, TWebResponse& response);
  // A new view whose values pass through EscapeTemplateValue, with HeaderCaption set.
  std::unique_ptr<TTemplateView> CreatePageView();
  static void EscapeTemplateValue(const std::string& name, TTemplateValue& value);
  // "--" on the first call, then the load since the previous call as "12.5 %"; "ERROR" when the
  // sampler fails.
  std::string GetCpuUsageText();

  // Installs what the pages read from the system (not owned); tests only.
  void SetSystem(IWebInterfaceSystem& system) { FSystem = &system; }
  // The names the Host check accepts; set by Start, tests set their own.
  void SetServerNames(TWebServerNames names) { FNames = std::move(names); }

private:
  using TRouteHandler = void (TWebInterface::*)(TWebRequest& request, TWebResponse& response);
  // One row per path: whether it changes something (a command: GET only, never from another
  // site) and what answers it.
  struct TRoute {
    std::string_view Path;
    bool ChangesState;
    TRouteHandler Handler;
  };
  static const TRoute kRoutes[];

  // The refusals before a route runs; false when the response is already the refusal.
  bool Admit(TWebRequest& request, TWebResponse& response, const TRoute*& route);
  void AnswerError(TWebResponse& response, TLHTTPStatus status, const std::string& message);
  void HomeRoute(TWebRequest& request, TWebResponse& response);
  void FaviconRoute(TWebRequest& request, TWebResponse& response);
  void ScreenshotRoute(TWebRequest& request, TWebResponse& response);
  void InfoRoute(TWebRequest& request, TWebResponse& response);
  void CloseRoute(TWebRequest& request, TWebResponse& response);
  void ActionRoute(TWebRequest& request, TWebResponse& response);
  void PresetRoute(TWebRequest& request, TWebResponse& response);
  void ProcessesRoute(TWebRequest& request, TWebResponse& response);
  void RunRoute(TWebRequest& request, TWebResponse& response);
  void KillRoute(TWebRequest& request, TWebResponse& response);
  void ProcessServerEvents(int32_t timeoutMs);
  void RunServerThread();
  void WritePage(std::string& body, const TTemplateView& view, const std::string& pageTemplate);
  void WriteMessagePage(std::string& body, const std::string& message, bool backToHome);
  // The home page, rendered again once the last rendering is a second old.
  const std::string& HomePage();
  void WriteHomePage(std::string& body);
  void WriteInfoPage(std::string& body);
  void WriteProcessesPage(std::string& body, bool commandsAllowed);
  std::string ActionMessage(TWebRequest& request);
  std::string PresetMessage(TWebRequest& request);
  std::string RunMessage(TWebRequest& request);
  std::string KillMessage(TWebRequest& request);
  bool CommandsAllowed();

  std::atomic<bool> FActive = false;
  std::unique_ptr<TWebServer> FServer;
  std::unique_ptr<TCpuUsage> FCpuUsage;
  std::thread FThread;
  std::atomic<bool> FTerminate = false;
  TTemplates FTemplates;
  std::string FTemplatesFolder, FTemplatesMask, FKeyFile, FCertificateFile;
  IWebInterfaceSystem* FSystem;
  IWebInterfaceHost* FHost = nullptr;
  TWebServerNames FNames;
  TLoginGuard FLoginGuard;  // the server thread's only
  TWebScreenshots FScreenshots;
  std::string FHomePage;  // the server thread's alone
  std::chrono::steady_clock::time_point FHomePageMadeAt;
  bool FHomePageMade = false;
};

// The process commands of "/run" and "/kill": false when the command line did not start; the
// number of processes terminated.
bool RunWebCommand(const std::string& commandLine);
int32_t KillWebProcesses(const std::string& name);

extern TWebInterface WebInterface;
