// The built-in web interface: the program-wide WebInterface owns the web server, the page
// templates, a processor sampler for the information page and the thread that runs the server.
// Every request passes the configured login first; the paths then render pages from the
// templates or hand commands to the main window (app/uGuiCommandQueue).
//
// Threads: Start, Stop, Restart, the setters and the destructor run on the GUI thread; the
// server thread handles every request, one at a time. Start builds the server completely before
// the thread runs and Stop ends the thread before it touches the server, so the server needs no
// lock. The login and the command switch are read at each request through
// GetWebInterfaceAccess, a consistent copy of what the Options dialog last saved.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "lib/ResourceStrings.h"
#include "services/uCpuUsage.h"
#include "web/uTemplates.h"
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
constexpr TResourceString scommandfailedtoexecute{"uwebinterface.scommandfailedtoexecute", "Failed to execute command!"};
constexpr TResourceString skillednumprocesses{"uwebinterface.skillednumprocesses", "Killed %s processes."};
constexpr TResourceString snomatchingprocesses{"uwebinterface.snomatchingprocesses", "No matching processes found!"};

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
};
IWebInterfaceSystem& PlatformWebInterfaceSystem();

// True when a browser marks the request as made from another site: Sec-Fetch-Site
// "cross-site", or an Origin (or, without one, a Referer) whose host and port differ from the
// Host the request was sent to. A request that names no origin (typed, or from a client that is
// not a browser) is not cross-site.
bool IsCrossSiteRequest(std::string_view host, std::string_view origin, std::string_view referer,
                        std::string_view secFetchSite);
// Compares every byte of both digests ignoring ASCII letter case, so the time taken does not
// tell how many leading digits of a guess were right.
bool SameDigest(std::string_view a, std::string_view b);

class TWebInterface {
public:
  TWebInterface();
  ~TWebInterface();  // stops first
  TWebInterface(const TWebInterface&) = delete;
  TWebInterface& operator=(const TWebInterface&) = delete;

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
  // The request handler of the server; always true. A page that fails raises, and the server
  // then answers 500 with its own page.
  bool HandleRequest(TWebRequest& request, TWebResponse& response);
  // A new view whose values pass through EscapeTemplateValue, with HeaderCaption set.
  std::unique_ptr<TTemplateView> CreatePageView();
  static void EscapeTemplateValue(const std::string& name, TTemplateValue& value);
  // "--" on the first call, then the load since the previous call as "12.5 %"; "ERROR" when the
  // sampler fails.
  std::string GetCpuUsageText();

  // Installs what the pages read from the system (not owned); tests only.
  void SetSystem(IWebInterfaceSystem& system) { FSystem = &system; }

private:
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

  std::atomic<bool> FActive = false;
  std::unique_ptr<TWebServer> FServer;
  std::unique_ptr<TCpuUsage> FCpuUsage;
  std::thread FThread;
  std::atomic<bool> FTerminate = false;
  TTemplates FTemplates;
  std::string FTemplatesFolder, FTemplatesMask, FKeyFile, FCertificateFile;
  IWebInterfaceSystem* FSystem;
  TWebScreenshots FScreenshots;
  std::string FHomePage;  // the server thread's alone
  std::chrono::steady_clock::time_point FHomePageMadeAt;
  bool FHomePageMade = false;
};

// The commands that must run on the GUI thread, handed to the main window through its command
// queue (GuiCommands): the quick-action ID and the preset name exactly as the request gave them.
void PostQuickActionToMainWindow(const std::string& id);
void PostPresetToMainWindow(const std::string& name);
void PostCloseToMainWindow();

// The process commands of "/run" and "/kill": false when the command line did not start; the
// number of processes terminated.
bool RunWebCommand(const std::string& commandLine);
int32_t KillWebProcesses(const std::string& name);

extern TWebInterface WebInterface;
