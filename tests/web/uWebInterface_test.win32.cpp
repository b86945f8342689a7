// The whole web interface in this process, its server thread listening on loopback, driven over
// HTTP by curl.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uMiscUtils.h"
#include "services/uProcessUtils.h"
#include "services/uWinsock.win32.h"
#include "support/CurlClient.win32.h"
#include "support/HelperPrograms.h"
#include "web/WebInterfaceFixture.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class WebInterfaceHttpTest : public WebInterfaceFixture {
protected:
  WebInterfaceHttpTest() {
    AppSettings.WebInterfacePort = 0;  // a free port, whichever the system picks
  }
  ~WebInterfaceHttpTest() override { Web->Stop(); }

  std::string Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(Web->Port()) + target;
  }

  // One request by curl; extra are more of its options (a method, headers, credentials).
  THttpAnswer Fetch(const std::string& target, const std::vector<std::string>& extra = {}) {
    THttpAnswer answer = Curl.Fetch(Url(target), extra);
    EXPECT_NE(answer.Status, 0) << target;
    return answer;
  }

  TCurlClient Curl;
};

TEST_F(WebInterfaceHttpTest, ServesThePagesAndRefusesWhatItMust) {
  Web->Start();
  ASSERT_TRUE(Web->Active());
  ASSERT_TRUE(Dialogs.Shown.empty());

  THttpAnswer home = Fetch("/");
  EXPECT_EQ(home.Status, 200);
  EXPECT_THAT(home.Headers, HasSubstr("Content-Type: text/html; charset=utf-8"));
  EXPECT_THAT(home.Body, HasSubstr("Turn the monitor off"));

  THttpAnswer icon = Fetch("/favicon.ico");
  EXPECT_EQ(icon.Status, 200);
  EXPECT_THAT(icon.Headers, HasSubstr("Content-Type: image/x-icon\r\n"));

  for (const char* path : {"/Info", "/info/", "/nowhere"}) EXPECT_EQ(Fetch(path).Status, 404) << path;
  EXPECT_EQ(Fetch("/info", {"-X", "DELETE"}).Status, 405);

  AllowCommands(false);
  EXPECT_EQ(Fetch("/run?command=cmd.exe").Status, 403);
  EXPECT_EQ(Fetch("/kill?process=explorer.exe").Status, 403);

  // A command changes something only for GET.
  THttpAnswer posted = Fetch("/action?id=Monitor_Off", {"-X", "POST"});
  EXPECT_EQ(posted.Status, 405);
  EXPECT_THAT(posted.Headers, HasSubstr("Allow: GET\r\n"));
  EXPECT_EQ(Fetch("/close", {"-I"}).Status, 405);
  EXPECT_TRUE(GuiCommands().Drain().empty());
  // A name that only rebinds to this machine, and another site's request for a command.
  std::string port = std::to_string(Web->Port());
  EXPECT_EQ(Fetch("/screenshot.png", {"-H", "Host: rebind.example:" + port}).Status, 400);
  EXPECT_EQ(Fetch("/close", {"-H", "Sec-Fetch-Site: same-site"}).Status, 403);
  EXPECT_TRUE(GuiCommands().Drain().empty());

  THttpAnswer action = Fetch("/action?id=Monitor_Off");
  EXPECT_EQ(action.Status, 200);
  EXPECT_THAT(action.Headers, HasSubstr("X-Frame-Options: DENY\r\n"));
  EXPECT_THAT(action.Body, HasSubstr("Requested &quot;Turn the monitor off&quot; action to be executed."));
  EXPECT_EQ(GuiCommands().Drain(), (std::vector<TGuiCommand>{{TGuiCommandKind::RunQuickAction, "Monitor_Off"}}));

  // A page that fails is the server's own 500 page: nothing of the template's text or error.
  Web->Stop();
  Web->SetTemplatesLocation(ShippedTemplatesFolder() + "/missing", "*.html");
  Web->Start();
  ASSERT_TRUE(Web->Active());
  THttpAnswer failed = Fetch("/info");
  EXPECT_EQ(failed.Status, 500);
  EXPECT_THAT(failed.Body, testing::Not(HasSubstr("Template")));
}

TEST_F(WebInterfaceHttpTest, CredentialsAreAskedForOnEveryPath) {
  TWebInterfaceAccess access;
  access.Username = "Admin";
  access.Password = GetMD5Hex("pass:word");
  SetWebInterfaceAccess(access);
  Web->Start();
  ASSERT_TRUE(Web->Active());
  for (const char* path : {"/", "/favicon.ico", "/screenshot.png", "/close"}) {
    THttpAnswer refused = Fetch(path);
    EXPECT_EQ(refused.Status, 401) << path;
    EXPECT_THAT(refused.Headers, HasSubstr("WWW-Authenticate: Basic realm=\"Zentrio Web Interface\"")) << path;
  }
  EXPECT_EQ(Fetch("/close", {"-u", "admin:pass:word"}).Status, 401);
  EXPECT_TRUE(GuiCommands().Drain().empty());
  EXPECT_EQ(Fetch("/", {"-u", "Admin:pass:word"}).Status, 200);
}

TEST_F(WebInterfaceHttpTest, ScreenshotsInBothFormats) {
  Web->Start();
  ASSERT_TRUE(Web->Active());
  THttpAnswer png = Fetch("/screenshot");
  EXPECT_EQ(png.Status, 200);
  EXPECT_THAT(png.Headers, HasSubstr("Content-Type: image/png\r\n"));
  EXPECT_THAT(png.Body, StartsWith("\x89PNG"));
  THttpAnswer jpeg = Fetch("/screenshot.jpeg");
  EXPECT_EQ(jpeg.Status, 200);
  EXPECT_THAT(jpeg.Headers, HasSubstr("Content-Type: image/jpeg\r\n"));
  EXPECT_THAT(jpeg.Body, StartsWith("\xFF\xD8"));
  EXPECT_EQ(Fetch("/screenshot.JPG").Status, 404);
}

TEST_F(WebInterfaceHttpTest, ProcessCommandsRunAndKillWhenAllowed) {
  AllowCommands(true);
  Web->Start();
  ASSERT_TRUE(Web->Active());
  std::string helper = HelperProgramPath("busy_loop");
  std::string quoted = "%22" + helper + "%22";
  for (int i = 0; i < 2; ++i) {
    THttpAnswer run = Fetch("/run?command=" + quoted);
    EXPECT_THAT(run.Body, HasSubstr("Command executed successfully."));
  }
  ASSERT_TRUE(WaitUntil([] { return IsProcessRunning("busy_loop.exe", 0); }));
  // By name, each with its ID.
  std::string page = Fetch("/processes").Body;
  EXPECT_THAT(page, HasSubstr("<tr><td>busy_loop.exe</td><td>"));
  std::vector<std::string> names;
  for (size_t at = page.find("<tr><td>"); at != std::string::npos; at = page.find("<tr><td>", at + 1))
    names.push_back(page.substr(at + 8, page.find("</td>", at) - at - 8));
  EXPECT_GT(names.size(), 2u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
  EXPECT_THAT(Fetch("/kill?process=BUSY_LOOP.exe").Body, HasSubstr("Killed 2 processes."));
  EXPECT_THAT(Fetch("/kill?process=busy_loop.exe").Body, HasSubstr("No matching processes found!"));
  EXPECT_THAT(Fetch("/run?command=" + quoted).Body, HasSubstr("Command executed successfully."));
  ASSERT_TRUE(WaitUntil([] { return IsProcessRunning("busy_loop.exe", 0); }));
  EXPECT_THAT(Fetch("/kill?process=busy_loop.exe").Body, HasSubstr("Killed 1 process."));
  EXPECT_THAT(Fetch("/run?command=no-such-program-anywhere.exe").Body, HasSubstr("Failed to execute command!"));
}

TEST_F(WebInterfaceHttpTest, APortInUseIsReportedAndTheInterfaceStaysOff) {
  TWebServer blocker;
  blocker.Start(0, "127.0.0.1");
  AppSettings.WebInterfacePort = blocker.GetPort();
  Web->Start();
  EXPECT_FALSE(Web->Active());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_THAT(Dialogs.Shown[0].Text, StartsWith("Failed to start web server: "));
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbOK);
  // Once the port is free again, the next start succeeds.
  blocker.Stop(true);
  Web->Restart();
  EXPECT_TRUE(Web->Active());
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
}

TEST_F(WebInterfaceHttpTest, StartAndStopTwiceAndRestartWhileInactive) {
  Web->Restart();
  ASSERT_TRUE(Web->Active());
  uint16_t port = Web->Port();
  Web->Start();
  // With port 0 a second real start could land on another port; the same number shows that Start
  // leaves a running server alone.
  EXPECT_EQ(Web->Port(), port);
  EXPECT_EQ(Fetch("/").Status, 200);
  Web->Stop();
  Web->Stop();
  EXPECT_FALSE(Web->Active());
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(WebInterfaceHttpTest, StopClosesAConnectionThatABrowserKeepsOpen) {
  Web->Start();
  ASSERT_TRUE(Web->Active());
  TWinsockSession session;
  SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(Web->Port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // One answered request keeps the connection open, as a browser's would stay.
  std::string request = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(Web->Port()) + "\r\n\r\n";
  ASSERT_EQ(send(client, request.data(), int(request.size()), 0), int(request.size()));
  DWORD timeout = 30000;
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
  std::string answer;
  char buffer[4096];
  while (answer.find("\r\n\r\n") == std::string::npos) {
    int received = recv(client, buffer, sizeof buffer, 0);
    ASSERT_GT(received, 0);
    answer.append(buffer, received);
  }
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 404"));
  Web->Stop();
  EXPECT_FALSE(Web->Active());
  // The server's end is closed: what is left of the answer, then the end of the stream.
  int received;
  while ((received = recv(client, buffer, sizeof buffer, 0)) > 0) {}
  EXPECT_TRUE(received == 0 || WSAGetLastError() == WSAECONNRESET) << WSAGetLastError();
  closesocket(client);
}

TEST_F(WebInterfaceHttpTest, SavedOptionsRestartOrStopIt) {
  AppSettings.WebInterfaceEnabled = true;
  Web->ApplySettings();
  ASSERT_TRUE(Web->Active());
  // A changed template takes effect with the restart.
  TTempFolder templates;
  for (const char* name : {"header.html", "home.html", "footer.html"}) std::ofstream(templates / name) << name << " ";
  Web->SetTemplatesLocation(templates.Path(), "*.html");
  Web->ApplySettings();
  ASSERT_TRUE(Web->Active());
  EXPECT_EQ(Fetch("/").Body, "header.html home.html footer.html ");
  AppSettings.WebInterfaceEnabled = false;
  Web->ApplySettings();
  EXPECT_FALSE(Web->Active());
}

TEST_F(WebInterfaceHttpTest, ABadTemplateOrAMissingKeyKeepsTheInterfaceOff) {
  TTempFolder templates;
  std::ofstream(templates / "header.html") << "<h1>{{  }}</h1>";
  Web->SetTemplatesLocation(templates.Path(), "*.html");
  Web->Start();
  EXPECT_FALSE(Web->Active());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Empty tag content.");

  Web->SetTemplatesLocation(ShippedTemplatesFolder(), "*.html");
  Web->SetCertificateFiles(templates / "domain.key", templates / "domain.crt");
  AppSettings.WebInterfaceHTTPS = true;
  Web->Start();
  EXPECT_FALSE(Web->Active());
  EXPECT_EQ(Dialogs.Shown.size(), 2u);
  AppSettings.WebInterfaceHTTPS = false;
  Web->Restart();
  EXPECT_TRUE(Web->Active());
}

}  // namespace
