#include "web/uWebInterface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/uMiscUtils.h"
#include "web/WebInterfaceFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using WebInterfaceTest = WebInterfaceFixture;

void SetLogin(const std::string& user, const std::string& password) {
  // Starts from the current settings so that only the login changes. An empty password is stored
  // as an empty text and not as the digest of one.
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  access.Username = user;
  access.Password = password.empty() ? "" : GetMD5Hex(password);
  SetWebInterfaceAccess(access);
}

TEST_F(WebInterfaceTest, LoginComparesTheNameExactlyAndThePasswordByItsDigest) {
  // With name and password both unset, any login is accepted. Setting either one turns the check
  // on for both: with only "secret" set the name has to be empty, and with only "Admin" set the
  // password has to be.
  struct TCase {
    const char *configuredUser, *configuredPassword, *user, *password;
    bool accepted;
  } cases[] = {
      {"", "", "", "", true},
      {"", "", "anyone", "anything", true},
      {"Admin", "secret", "Admin", "secret", true},
      {"Admin", "secret", "admin", "secret", false},
      {"Admin", "secret", "Admin", "Secret", false},
      {"Admin", "secret", "Admin", "", false},
      {"Admin", "secret", "", "", false},
      {"Admin", "", "Admin", "", true},
      {"Admin", "", "Admin", "x", false},
      {"", "secret", "", "secret", true},
      {"", "secret", "x", "secret", false},
      {"", "pa:ss", "", "pa:ss", true},
  };
  for (const TCase& c : cases) {
    SetLogin(c.configuredUser, c.configuredPassword);
    EXPECT_EQ(Web->CheckLogin(c.user, c.password), c.accepted)
        << c.configuredUser << "/" << c.configuredPassword << " given " << c.user << "/" << c.password;
  }
  // A stored digest in lower case still matches.
  SetWebInterfaceAccess({"", LowerCase(GetMD5Hex("secret")), false});
  EXPECT_TRUE(Web->CheckLogin("", "secret"));
}

TEST_F(WebInterfaceTest, WithCredentialsSetEveryPathAsksForThemFirst) {
  SetLogin("Admin", "secret");
  for (const char* path : {"/", "/favicon.ico", "/info", "/close", "/run", "/nowhere"}) {
    TWebAnswer answer = Request(path, "", "", "");
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsUnauthorized) << path;
    // What the browser shows after its login box was cancelled: the pages' own page.
    EXPECT_THAT(answer.Body, HasSubstr("<header class=\"bar\">")) << path;
    EXPECT_THAT(answer.Body, HasSubstr(HTMLEscape(sloginrequired.Str(), true))) << path;
    EXPECT_THAT(answer.Body, HasSubstr("<a href=\"/\">Back to home page</a>")) << path;
    EXPECT_EQ(answer.Realm, "Zentrio Web Interface") << path;
  }
  EXPECT_EQ(Request("/", "", "Admin", "wrong").Status, TLHTTPStatus::hsUnauthorized);
  EXPECT_TRUE(GuiCommands().Drain().empty());
  EXPECT_EQ(Request("/", "", "Admin", "secret").Status, TLHTTPStatus::hsOK);
}

TEST_F(WebInterfaceTest, OnlyTheExactPathsAreRoutes) {
  for (const char* path : {"/Info", "/info/", "/%69nfo", "/screenshot.PNG", "/SCREENSHOT.jpg", "/index.html", "//"}) {
    TWebAnswer answer = Request(path);
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsNotFound) << path;
    EXPECT_THAT(answer.Body, HasSubstr("There is no page at this address.")) << path;
    EXPECT_THAT(answer.Body, HasSubstr("<a href=\"/\">Back to home page</a>")) << path;
  }
  TWebAnswer home = Request("/", "x=1");
  EXPECT_EQ(home.Status, TLHTTPStatus::hsOK);
  EXPECT_EQ(home.ContentType, "text/html");
  EXPECT_EQ(home.Charset, "utf-8");
  EXPECT_THAT(home.Body, HasSubstr("<title>Zentrio Web Interface</title>"));
}

TEST_F(WebInterfaceTest, HomePageListsTheQuickActionsPresetsAndExtrasEscaped) {
  // Added against the alphabet so that the order check further down proves the listing is sorted.
  AddPreset("Night & day's");
  AddPreset("alpha");
  std::string body = Request("/").Body;
  EXPECT_THAT(body, HasSubstr("value=\"monitor_off\" required> Turn the monitor off"));
  EXPECT_THAT(body, HasSubstr("Tom &amp; &quot;Jerry&quot; &lt;b&gt;"));
  EXPECT_THAT(body, Not(HasSubstr("<b>")));
  EXPECT_THAT(body, HasSubstr("value=\"alpha\" required> alpha"));
  EXPECT_THAT(body, HasSubstr("value=\"Night &amp; day&#39;s\" required> Night &amp; day&#39;s"));
  // A missing text makes find return the largest size_t, so this comparison relies on the checks
  // above having found both names.
  EXPECT_LT(body.find("alpha"), body.find("Night"));
  EXPECT_THAT(body, Not(HasSubstr("(no presets found)")));
  for (const char* text : {"href=\"/info\">System information", "href=\"/processes\">Process management",
                           "href=\"/screenshot.png\">Screenshot of the desktop (PNG)",
                           "href=\"/screenshot.jpg\">Screenshot of the desktop (JPG)",
                           "href=\"/close\">Close the application", ">Execute</button>", ">Start</button>"})
    EXPECT_THAT(body, HasSubstr(text));
}

TEST_F(WebInterfaceTest, HomePageWithoutPresetsSaysSo) {
  // The page has to render with the quick actions freed as well. Without presets the whole form is
  // left out, not just its entries.
  FreeQuickActionList();
  std::string body = Request("/").Body;
  EXPECT_THAT(body, HasSubstr("(no presets found)"));
  EXPECT_THAT(body, Not(HasSubstr("action=\"/preset\"")));
}

TEST_F(WebInterfaceTest, ActionPostsAKnownIdAsWritten) {
  // The value of id is matched without regard to case, but the parameter's name is not: "ID="
  // counts as missing. The command carries the id as the query wrote it, while the page shows the
  // action's caption.
  struct TCase {
    const char* query;
    const char* message;
    bool posted;
  } cases[] = {
      {"id=MONITOR_OFF", "Requested &quot;Turn the monitor off&quot; action to be executed.", true},
      {"id=odd", "Requested &quot;Tom &amp; &quot;Jerry&quot; &lt;b&gt;&quot; action to be executed.", true},
      {"id=", "Invalid query parameters!", false},
      {"", "Invalid query parameters!", false},
      {"ID=monitor_off", "Invalid query parameters!", false},
      {"id=shutdown", "Invalid query parameters!", false},
  };
  for (const TCase& c : cases) {
    TWebAnswer answer = Request("/action", c.query);
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsOK) << c.query;
    EXPECT_THAT(answer.Body, HasSubstr(c.message)) << c.query;
    EXPECT_THAT(answer.Body, HasSubstr("Back to home page")) << c.query;
    std::vector<TGuiCommand> commands = GuiCommands().Drain();
    if (c.posted) {
      // Cuts off the 3 characters of "id=", so "id=MONITOR_OFF" must be posted as "MONITOR_OFF".
      std::string id = std::string(c.query).substr(3);
      EXPECT_EQ(commands, (std::vector<TGuiCommand>{{TGuiCommandKind::RunQuickAction, id}})) << c.query;
    } else {
      EXPECT_TRUE(commands.empty()) << c.query;
    }
  }
}

TEST_F(WebInterfaceTest, PresetIsHandedOnOnlyWhenTheListingHasIt) {
  AddPreset("Night shift");
  struct TCase {
    const char* query;
    const char* message;
    const char* posted;  // nullptr: nothing
  } cases[] = {
      {"name=Night+shift", "Requested &quot;Night shift&quot; preset to be started.", "Night shift"},
      {"name=Night%20shift", "Requested &quot;Night shift&quot; preset to be started.", "Night shift"},
      {"name=night+shift", "There is no preset named &quot;night shift&quot;.", nullptr},
      {"name=..%5C..%5CSettings", "There is no preset named &quot;..\\..\\Settings&quot;.", nullptr},
      {"name=..%2FOUTSIDE", "There is no preset named &quot;../OUTSIDE&quot;.", nullptr},
      {"name=%5Bdefault%5D", "There is no preset named &quot;[default]&quot;.", nullptr},
      {"name=", "There is no preset named &quot;&quot;.", nullptr},
      // Decoded bytes that are no UTF-8 text, and NUL, reach the page as U+FFFD.
      {"name=%FF%00x", "There is no preset named &quot;\xEF\xBF\xBD\xEF\xBF\xBDx&quot;.", nullptr},
      {"", "Invalid query parameters!", nullptr},
  };
  for (const TCase& c : cases) {
    TWebAnswer answer = Request("/preset", c.query);
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsOK) << c.query;
    EXPECT_THAT(answer.Body, HasSubstr(c.message)) << c.query;
    std::vector<TGuiCommand> expected;
    if (c.posted) expected.push_back({TGuiCommandKind::StartPreset, c.posted});
    EXPECT_EQ(GuiCommands().Drain(), expected) << c.query;
  }
}

TEST_F(WebInterfaceTest, CloseRendersItsMessageWithoutTheWayBackThenPosts) {
  TWebAnswer answer = Request("/close", "anything=1");
  EXPECT_EQ(answer.Status, TLHTTPStatus::hsOK);
  EXPECT_THAT(answer.Body, HasSubstr("Program is closing."));
  EXPECT_THAT(answer.Body, Not(HasSubstr("Back to home page")));
  // The command carries no argument. That it is posted only after the page is shown by the test of
  // failing pages, where rendering raises and the queue stays empty.
  EXPECT_EQ(GuiCommands().Drain(), (std::vector<TGuiCommand>{{TGuiCommandKind::CloseApplication, ""}}));
}

// A page of another site (another port of this host included) may make the browser ask for a
// command, and the browser says so: the commands are refused then, while the pages still answer.
TEST_F(WebInterfaceTest, CommandsAskedForByAnotherSiteAreRefused) {
  AllowCommands(true);
  using THeaders = std::vector<std::pair<std::string, std::string>>;
  const THeaders foreign[] = {
      {{"Origin", "http://evil.example"}},
      {{"Sec-Fetch-Site", "same-site"}},  // an <img> on another port of 127.0.0.1
      {{"Sec-Fetch-Site", "cross-site"}},
      {{"Origin", "http://127.0.0.1:9090"}},
      {{"Referer", "http://127.0.0.1:9090/page"}},
      {{"Origin", "null"}},
  };
  for (const THeaders& headers : foreign) {
    for (const char* path : {"/close", "/action", "/preset", "/run", "/kill"}) {
      TWebAnswer answer = Request(path, "id=monitor_off", "", "", headers);
      EXPECT_EQ(answer.Status, TLHTTPStatus::hsForbidden) << path << " " << headers[0].second;
      EXPECT_THAT(answer.Body, HasSubstr(HTMLEscape(sfromanothersite.Str(), true))) << path;
    }
    EXPECT_EQ(Request("/", "", "", "", headers).Status, TLHTTPStatus::hsOK);
    EXPECT_EQ(Request("/info", "", "", "", headers).Status, TLHTTPStatus::hsOK);
  }
  EXPECT_TRUE(GuiCommands().Drain().empty());
  const THeaders own[] = {
      {},  // typed, or a client that is not a browser
      {{"Sec-Fetch-Site", "same-origin"}, {"Origin", "http://evil.example"}},
      {{"Sec-Fetch-Site", "none"}},
      {{"Origin", "http://127.0.0.1:8080"}},
      {{"Referer", "http://127.0.0.1:8080/processes"}},
  };
  for (const THeaders& headers : own) {
    EXPECT_EQ(Request("/close", "", "", "", headers).Status, TLHTTPStatus::hsOK);
    EXPECT_EQ(GuiCommands().Drain(), (std::vector<TGuiCommand>{{TGuiCommandKind::CloseApplication, ""}}));
  }
}

// HEAD and every other method than GET change nothing: HEAD /close once closed the program.
TEST_F(WebInterfaceTest, CommandsRunOnlyForGet) {
  AllowCommands(true);
  for (const char* method : {"HEAD", "POST"}) {
    for (const char* path : {"/close", "/action", "/preset", "/run", "/kill"}) {
      TWebAnswer answer = Request(path, "id=monitor_off&command=x&process=x", "", "", {}, method);
      EXPECT_EQ(answer.Status, TLHTTPStatus::hsNotAllowed) << method << " " << path;
      EXPECT_EQ(answer.Allow, "GET") << method << " " << path;
    }
    EXPECT_EQ(Request("/info", "", "", "", {}, method).Status, TLHTTPStatus::hsOK) << method;
  }
  EXPECT_TRUE(GuiCommands().Drain().empty());
}

// A name that rebinds to this machine reaches no page, and not even the login.
TEST_F(WebInterfaceTest, OnlyHostsThatNameThisServerAreServed) {
  SetLogin("Admin", "secret");
  for (const char* host : {"rebind.example:8080", "a b c", "", "127.0.0.1:9090", "127.0.0.1", "testbox:8080"}) {
    TWebAnswer answer = Request("/screenshot.png", "", "Admin", "secret", {{"Host", host}});
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsBadRequest) << host;
    EXPECT_FALSE(answer.HasBody) << host;
  }
  EXPECT_EQ(Request("/", "", "Admin", "secret", {{"Host", "LOCALHOST:8080"}}).Status, TLHTTPStatus::hsOK);
}

TEST_F(WebInterfaceTest, RepeatedFailedLoginsFromOneAddressMustWait) {
  SetLogin("Admin", "secret");
  for (uint32_t i = 0; i < TLoginGuard::kFreeFailures; ++i)
    EXPECT_EQ(Request("/", "", "Admin", "guess").Status, TLHTTPStatus::hsUnauthorized) << i;
  // Now even the right password is not checked for a while.
  TWebAnswer waiting = Request("/", "", "Admin", "secret");
  EXPECT_EQ(waiting.Status, TLHTTPStatus::hsTooManyRequests);
  EXPECT_EQ(waiting.RetryAfterSeconds, 1);
  // Requests without credentials (a browser's first) count nothing, but wait as well.
  EXPECT_EQ(Request("/", "").Status, TLHTTPStatus::hsTooManyRequests);
}

TEST_F(WebInterfaceTest, ProcessCommandsAreRefusedWhileNotAllowed) {
  AllowCommands(false);
  for (const char* path : {"/run", "/kill"})
    for (const char* query : {"", "command=calc.exe", "process=explorer.exe", "command=&process="}) {
      TWebAnswer answer = Request(path, query);
      EXPECT_EQ(answer.Status, TLHTTPStatus::hsForbidden) << path << "?" << query;
      EXPECT_THAT(answer.Body, HasSubstr(HTMLEscape(scommandsnotallowed.Str(), true))) << path << "?" << query;
    }
  std::string processes = Request("/processes").Body;
  EXPECT_THAT(processes, HasSubstr("Running processes"));
  EXPECT_THAT(processes, Not(HasSubstr("action=\"/run\"")));
  EXPECT_THAT(processes, Not(HasSubstr("Kill process")));
}

TEST_F(WebInterfaceTest, ProcessCommandsWhenAllowed) {
  AllowCommands(true);
  struct TCase {
    const char *path, *query, *message;
  } cases[] = {
      {"/run", "", "Invalid query parameters!"},
      {"/run", "command=", "Failed to execute command!"},
      {"/kill", "", "Invalid query parameters!"},
      {"/kill", "process=", "No matching processes found!"},
      {"/kill", "process=+", "No matching processes found!"},
      {"/kill", "process=no-such-program.exe", "No matching processes found!"},
  };
  for (const TCase& c : cases) {
    TWebAnswer answer = Request(c.path, c.query);
    EXPECT_EQ(answer.Status, TLHTTPStatus::hsOK) << c.path << "?" << c.query;
    EXPECT_THAT(answer.Body, HasSubstr(c.message)) << c.path << "?" << c.query;
    EXPECT_THAT(answer.Body, HasSubstr("Back to home page")) << c.path << "?" << c.query;
  }
  std::string processes = Request("/processes").Body;
  EXPECT_THAT(processes, HasSubstr("action=\"/run\""));
  EXPECT_THAT(processes, HasSubstr(">Run command</button>"));
  EXPECT_THAT(processes, HasSubstr(">Kill process</button>"));
  // Each input has a visible label of its own.
  EXPECT_THAT(processes, HasSubstr("<label for=\"command\">Command line</label>\n<input type=\"text\" id=\"command\""));
  EXPECT_THAT(processes, HasSubstr("<label for=\"process\">Process name</label>\n<input type=\"text\" id=\"process\""));
}

TEST_F(WebInterfaceTest, InfoPageShowsUptimeLoadAndAccount) {
  // The first page shows "--" and takes no load from this list. The second takes 12.34 and shows
  // it with one decimal, and the third takes the empty one and shows ERROR.
  CpuUsages.Loads = {12.34, std::nullopt};
  System.UserName = "ann <admin>";
  std::string first = Request("/info").Body;
  // Hours run on past 24 instead of turning into days: 90061 seconds are 25 hours, 1 minute and 1
  // second.
  EXPECT_THAT(first, HasSubstr("<dt>System up time:</dt><dd>25:01:01</dd>"));
  EXPECT_THAT(first, HasSubstr("<dt>CPU usage:</dt><dd>--</dd>"));
  EXPECT_THAT(first, HasSubstr("<dt>Logged in as:</dt><dd>ann &lt;admin&gt;</dd>"));
  EXPECT_THAT(Request("/info").Body, HasSubstr("<dd>12.3 %</dd>"));
  EXPECT_THAT(Request("/info").Body, HasSubstr("<dd>ERROR</dd>"));
}

TEST_F(WebInterfaceTest, FaviconIsTheApplicationIcon) {
  TWebAnswer answer = Request("/favicon.ico");
  EXPECT_EQ(answer.Status, TLHTTPStatus::hsOK);
  EXPECT_EQ(answer.ContentType, "image/x-icon");
  EXPECT_EQ(answer.Charset, "");
  EXPECT_EQ(answer.Body, "ICO-BYTES");
}

TEST_F(WebInterfaceTest, AFailingPageRaisesSoTheServerAnswersWithItsOwnPage) {
  // No template folder: every page fails, while the routes without pages still answer.
  Web->SetTemplatesLocation(Presets / "missing", "*.html");
  Web->ReloadTemplates();
  TWebRequest request;
  request.Path = "/info";
  TWebResponse response;
  request.Method = "GET";
  request.Host = kOwnHost;
  EXPECT_THROW(Web->HandleRequest(request, response), ETemplateError);
  EXPECT_FALSE(response.Body.has_value());
  EXPECT_EQ(Request("/nowhere").Status, TLHTTPStatus::hsNotFound);
  // The close command is posted only once its page was written.
  request.Path = "/close";
  EXPECT_THROW(Web->HandleRequest(request, response), ETemplateError);
  EXPECT_TRUE(GuiCommands().Drain().empty());
}

// Numbers and Booleans have to come through with value and type unchanged. In the text the
// ampersands that escaping itself brings in must not be escaped again, and both kinds of quotes
// are replaced, so a value also fits inside a quoted attribute.
TEST_F(WebInterfaceTest, EscapeTemplateValueEscapesTextsOnly) {
  TTemplateValue text("<a href='x'>\"&\"</a>"), flag(true), number(5);
  TWebInterface::EscapeTemplateValue("Name", text);
  TWebInterface::EscapeTemplateValue("Flag", flag);
  TWebInterface::EscapeTemplateValue("Count", number);
  EXPECT_EQ(text, TTemplateValue("&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;"));
  EXPECT_EQ(flag, TTemplateValue(true));
  EXPECT_EQ(number, TTemplateValue(5));
}

}  // namespace
