// Every command of the real program, given as a user gives it (the menu bar's access keys, the
// shortcuts as real key presses, clicks on the tool bars, the lists' and the tray icon's context
// menus) and seen from outside: the dialog that must come to the front with its caption, the rows
// of the lists, the status text, the clipboard, the files written.
//
// Left out, as they would act on the machine: the tray's quick actions Shutdown, Reboot, Logoff,
// Lock Workstation, Sleep, Hibernate, Turn Off Monitor and Screen Saver (the program installs the
// real power and display calls); Mute Volume, Unmute Volume and Hang Up show nothing to check
// here (Wine has no audio device, the machine no dial-up connection). Help (online), Forum (online) and the Language
// menu's "How to translate?" open the maker's web pages in the user's browser, which the test machine has not; Help >
// Version History and Help > Copyrights open text files, for which a fresh Wine prefix has no program. Under Wine
// another process cannot read a program's menus, so the Language menu's tick is seen through what it stands for: the
// language code the program saves.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/DrivenProgram.win32.h"
#include "lib/Files.h"
#include "lib/IniFiles.h"
#include "lib/WinApi.win32.h"

namespace {

constexpr char kSettings[] = "[General]\r\nShowTrayMessages=0\r\n";
// Two events and two actions that Now runs without touching the machine: a message (60 s) and
// hanging up the dial-up connections, of which there are none.
constexpr char kTwoOfEach[] =
    "[General]\r\nLogic=0\r\n"
    "[Event1]\r\nID=Countdown\r\nConfig=TIME=1:00:00;\r\n[Event2]\r\nID=Countdown\r\nConfig=TIME=2:00:00;\r\n"
    "[Action1]\r\nID=Message\r\nConfig=TEXT=Time for a break;SECONDS=60;\r\n[Action2]\r\nID=HangUp\r\nConfig=\r\n";
constexpr char kOneEvent[] = "[General]\r\nLogic=0\r\n[Event1]\r\nID=Countdown\r\nConfig=TIME=0:30:00;\r\n";

using TStep = std::function<void(TDrivenProgram&)>;

// The dialog of the caption is shown and in front (on the page, for a dialog with pages); it is
// closed again.
TStep Dialog(const std::string& caption, int page = -1) {
  return [caption, page](TDrivenProgram& d) {
    HWND dialog = WaitForCaption(d.Id(), caption);
    ASSERT_NE(dialog, nullptr) << "no window \"" << caption << "\"";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog; }, 5000)) << caption << " is not in front";
    if (page >= 0) { EXPECT_EQ(ShownPage(dialog), page); }
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) << caption << " stays open";
  };
}

// A box of the program that holds the text is shown in front; it is closed again.
TStep Box(const std::string& text) {
  return [text](TDrivenProgram& d) {
    HWND box = WaitForWindowWithText(d.Id(), text);
    ASSERT_NE(box, nullptr) << "no box with \"" << text << "\"";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }, 5000)) << text << ": not in front";
    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); })) << text << ": stays open";
  };
}

// A window of another process whose caption holds the text (what the shell opened); it is closed.
TStep ShellWindow(const std::string& text) {
  return [text](TDrivenProgram& d) {
    HWND found = nullptr;
    WaitFor([&] {
      for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != d.Id() && IsWindowVisible(window) && TextOf(window).find(text) != std::string::npos)
          found = window;
      }
      return found != nullptr;
    });
    std::string shown;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
      if (IsWindowVisible(window)) {
        shown += "\"" + TextOf(window) + "\" ";
        if (window != d.Main) EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&shown));
      }
    ASSERT_NE(found, nullptr) << "no window of \"" << text << "\" among " << shown;
    PostMessageW(found, WM_CLOSE, 0, 0);
  };
}

TStep Rows(HWND TDrivenProgram::*list, const std::string& rows) {
  return [list, rows](TDrivenProgram& d) {
    EXPECT_TRUE(WaitFor([&] { return d.Rows(d.*list) == rows; })) << d.Rows(d.*list);
  };
}

TStep StatusStartsWith(const std::string& text) {
  return [text](TDrivenProgram& d) {
    EXPECT_TRUE(WaitFor([&] { return StatusText(d.Main, 2).rfind(text, 0) == 0; })) << StatusText(d.Main, 2);
  };
}

TStep ClipboardStartsWith(const std::string& text) {
  return [text](TDrivenProgram&) {
    EXPECT_TRUE(WaitFor([&] { return ClipboardText().rfind(text, 0) == 0; })) << ClipboardText();
  };
}

TStep MainWindowShown(bool shown) {
  return [shown](TDrivenProgram& d) {
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(d.Main) == (shown ? TRUE : FALSE); }));
  };
}

// Steps one after another.
TStep Then(std::initializer_list<TStep> steps) {
  std::vector<TStep> all(steps);
  return [all](TDrivenProgram& d) {
    for (const TStep& step : all) step(d);
  };
}

// The message action's dialog of the two actions: Now ran them.
TStep ActionsRan() {
  return Then({[](TDrivenProgram& d) {
                 HWND message = WaitForWindowWithText(d.Id(), "Time for a break");
                 ASSERT_NE(message, nullptr);
                 EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == message; }, 5000));
                 PostMessageW(message, WM_CLOSE, 0, 0);
                 EXPECT_TRUE(WaitFor([&] { return !IsWindow(message) || !IsWindowVisible(message); }));
                 // The status of the run before says "Finished" too: the hang-up action's pause
                 // after the message blocks the window until the run has ended.
                 SendWithin(d.Main, WM_NULL, 0, 0);
               },
               StatusStartsWith("Finished")});
}

TStep Menu(char menu, const std::string& items) {
  return [menu, items](TDrivenProgram& d) { d.Menu(menu, items); };
}
TStep Keys(std::vector<WORD> keys) {
  return [keys](TDrivenProgram& d) { d.Keys(keys); };
}
TStep Tool(HWND TDrivenProgram::*bar, int index) {
  return [bar, index](TDrivenProgram& d) { EXPECT_TRUE(ClickToolButton(d.*bar, index)); };
}
// A list's row clicked, then its context menu or keys.
TStep ListMenu(HWND TDrivenProgram::*list, int row, const std::string& keys) {
  return [list, row, keys](TDrivenProgram& d) {
    if (row >= 0) d.ClickRow(d.*list, row);
    d.ListMenu(d.*list, keys);
  };
}
TStep ListKeys(HWND TDrivenProgram::*list, int row, std::vector<WORD> keys) {
  TStep press = Keys(keys);
  return [list, row, press](TDrivenProgram& d) {
    d.ClickRow(d.*list, row);
    press(d);
  };
}
TStep Tray(const std::string& keys) {
  return [keys](TDrivenProgram& d) { d.TrayMenu(keys); };
}

// A second program started from the same copy with the settings saved for it: its main window
// shows; it is closed again.
TStep NewInstanceShown() {
  return [](TDrivenProgram& d) {
    HWND other = nullptr;
    EXPECT_TRUE(WaitFor(
        [&] {
          for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != d.Id() && IsWindowVisible(window) && GetMenu(window) && TextOf(window) == "Zentrio")
              other = window;
          }
          return other != nullptr;
        },
        30000));
    EXPECT_TRUE(FileExists(d.Copy.Storage / "Settings.ini"));
    if (!other) return;
    PostMessageW(other, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(other); }));
  };
}

const std::string kFirst = "Countdown: Wait 1:00:00", kSecond = "Countdown: Wait 2:00:00";
const std::string kMessage = "Message: Message \"Time for a break\" for 1 minutes", kHangUp = "Hang Up: ";

TEST(ProgramCommands, EveryCommandShowsWhatItDoes) {
  TDrivenProgram d(kSettings, kTwoOfEach);
  WriteFileAtomically(d.Copy.Storage / "Presets\\Morning.spr", kOneEvent);
  WriteFileAtomically(d.Copy.Storage / "Presets\\Night.spr", kTwoOfEach);
  std::string program = ProgramPath();
  ForceDirectories(d.Copy.Folder / "Languages");
  ASSERT_TRUE(CopyFileW(Widen(program.substr(0, program.rfind('\\') + 1) + "Languages\\zentrio.de.po").c_str(),
                        Widen(d.Copy.Folder / "Languages\\zentrio.de.po").c_str(), FALSE));
  d.Start();
  if (testing::Test::HasFatalFailure()) return;
  const std::string events = kFirst + "/" + kSecond, swapped = kSecond + "/" + kFirst;
  const std::string actions = kMessage + "/" + kHangUp, swappedActions = kHangUp + "/" + kMessage;
  HWND TDrivenProgram::*E = &TDrivenProgram::Events;
  HWND TDrivenProgram::*A = &TDrivenProgram::Actions;

  struct TCommand {
    const char* Command;
    TStep Give;
    TStep Shows;
  };
  const TCommand commands[] = {
      {"the lists as the default preset left them", [](TDrivenProgram&) {}, Then({Rows(E, events), Rows(A, actions)})},
      {"F2", Keys({VK_F2}), Dialog("Add Event")},
      {"File > Add Event", Menu('f', "a"), Dialog("Add Event")},
      {"events tool bar: Add", Tool(&TDrivenProgram::EventsBar, 0), Dialog("Add Event")},
      {"events list: Add", ListMenu(E, -1, "a"), Dialog("Add Event")},
      {"events list: Add (above)", ListMenu(E, 0, "d"), Dialog("Add Event")},
      {"events list: Add (below)", ListMenu(E, 0, "b"), Dialog("Add Event")},
      {"events list: Insert", ListKeys(E, 0, {VK_INSERT}), Dialog("Add Event")},
      {"events list: Edit", ListMenu(E, 1, "e"), Dialog("Edit Event")},
      {"events list: Enter", ListKeys(E, 1, {VK_RETURN}), Dialog("Edit Event")},
      {"events list: Move Down", ListMenu(E, 0, "v"), Rows(E, swapped)},
      {"events list: Move Up", ListMenu(E, 1, "o"), Rows(E, events)},
      {"events list: Ctrl+Down", ListKeys(E, 0, {VK_CONTROL, VK_DOWN}), Rows(E, swapped)},
      {"events list: Ctrl+Up", ListKeys(E, 1, {VK_CONTROL, VK_UP}), Rows(E, events)},
      {"events tool bar: Down", ListKeys(E, 0, {}), Then({Tool(&TDrivenProgram::EventsBar, 3), Rows(E, swapped)})},
      {"events tool bar: Up", ListKeys(E, 1, {}), Then({Tool(&TDrivenProgram::EventsBar, 2), Rows(E, events)})},
      {"events list: Export to clipboard", ListMenu(E, -1, "x"), ClipboardStartsWith("1) " + kFirst)},
      {"F3", Keys({VK_F3}), Dialog("Add Action")},
      {"File > Add Action", Menu('f', "d"), Dialog("Add Action")},
      {"actions tool bar: Add", Tool(&TDrivenProgram::ActionsBar, 0), Dialog("Add Action")},
      {"actions list: Add", ListMenu(A, -1, "a"), Dialog("Add Action")},
      {"actions list: Add (above)", ListMenu(A, 0, "d"), Dialog("Add Action")},
      {"actions list: Add (below)", ListMenu(A, 1, "b"), Dialog("Add Action")},
      {"actions list: Insert", ListKeys(A, 0, {VK_INSERT}), Dialog("Add Action")},
      {"actions list: Edit", ListMenu(A, 0, "e"), Dialog("Edit Action")},
      {"actions list: Enter", ListKeys(A, 0, {VK_RETURN}), Dialog("Edit Action")},
      {"actions list: Move Down", ListMenu(A, 0, "v"), Rows(A, swappedActions)},
      {"actions list: Move Up", ListMenu(A, 1, "o"), Rows(A, actions)},
      {"actions list: Ctrl+Down", ListKeys(A, 0, {VK_CONTROL, VK_DOWN}), Rows(A, swappedActions)},
      {"actions list: Ctrl+Up", ListKeys(A, 1, {VK_CONTROL, VK_UP}), Rows(A, actions)},
      {"actions tool bar: Down", ListKeys(A, 0, {}), Then({Tool(&TDrivenProgram::ActionsBar, 3), Rows(A, swappedActions)})},
      {"actions tool bar: Up", ListKeys(A, 1, {}), Then({Tool(&TDrivenProgram::ActionsBar, 2), Rows(A, actions)})},
      {"actions list: Export to clipboard", ListMenu(A, -1, "x"), ClipboardStartsWith("1) " + kMessage)},
      {"logic tool bar: help", Tool(&TDrivenProgram::LogicBar, 0), Box("Logic defines the behaviour of events")},
      {"F4", Keys({VK_F4}), Dialog("Options")},
      {"main tool bar: Settings", Tool(&TDrivenProgram::MainBar, 0), Dialog("Options")},
      {"Options > Settings", Menu('o', "s"), Dialog("Options")},
      {"Options > General", Menu('o', "g"), Dialog("Options", 0)},
      {"Options > Advanced", Menu('o', "a"), Dialog("Options", 1)},
      {"Options > Web Interface", Menu('o', "w"), Dialog("Options", 2)},
      {"Options > Protection", Menu('o', "p"), Dialog("Options", 3)},
      {"status bar: web interface icon", [](TDrivenProgram& d) { d.ClickStatusPanel(0); }, Dialog("Options", 2)},
      {"status bar: protection icon", [](TDrivenProgram& d) { d.ClickStatusPanel(1); }, Dialog("Options", 3)},
      {"Options > Export to Clipboard", Menu('o', "e"), ClipboardStartsWith("Events [ALL]:\r\n1) " + kFirst)},
      {"Options > Create Links to Actions", Menu('o', "c"), Box("Place links to actions...")},
      {"Options > Create Links to Presets", Menu('o', "r"), Box("Place links to presets...")},
      {"Options > Open Web Interface", Menu('o', "o"), Box("Web Interface is disabled.")},
      {"Ctrl+1", Keys({VK_CONTROL, '1'}), Rows(E, "Countdown: Wait 0:30:00")},
      {"Presets > Load > Night", Menu('p', "ln"), Rows(E, events)},
      {"Shift+Ctrl+S", Keys({VK_CONTROL, VK_SHIFT, 'S'}), Box("Save current preset?")},
      {"Presets > Save", Menu('p', "s"), Box("Save current preset?")},
      {"Presets > Save As", Menu('p', "a"), Dialog("Save Preset")},
      {"Ctrl+S", Keys({VK_CONTROL, 'S'}),
       [](TDrivenProgram& d) {
         HWND prompt = WaitForCaption(d.Id(), "Save Preset");
         ASSERT_NE(prompt, nullptr);
         std::vector<HWND> edits = ChildrenOfClass(prompt, "Edit");
         ASSERT_FALSE(edits.empty());
         EXPECT_EQ(TextOf(edits[0]), "Night");
         SendWithin(edits[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Evening"));
         PostKeyTo(edits[0], VK_RETURN);
         EXPECT_TRUE(WaitFor([&] { return FileExists(d.Copy.Storage / "Presets\\Evening.spr"); }));
       }},
      {"Presets > Import...", Menu('p', "i"), Dialog("Open")},
      {"Presets > Rescan", [](TDrivenProgram& d) {
         WriteFileAtomically(d.Copy.Storage / "Presets\\Afternoon.spr", kOneEvent);
         d.Menu('p', "r");
       },
       Then({Keys({VK_CONTROL, '1'}), Rows(E, "Countdown: Wait 0:30:00")})},
      {"Presets > Browse...", Menu('p', "b"), ShellWindow("Presets")},
      {"Language > German - Deutsch", Menu('l', "g"), Box("You have selected a different language.")},
      {"Language > Autodetect", Menu('l', "a"), Box("You have selected a different language.")},
      {"Language > Original (English)", Menu('l', "o"), Box("You have selected a different language.")},
      {"Help > About", Menu('h', "a"), Dialog("About")},
      {"Shift+F1", Keys({VK_SHIFT, VK_F1}), Dialog("About")},
      {"Presets > Load > Night, for the runs", Menu('p', "ln"), Rows(E, events)},
      {"F5", Keys({VK_F5}), StatusStartsWith("Started")},
      {"F6", Keys({VK_F6}), StatusStartsWith("Stopped")},
      {"File > Start", Menu('f', "s"), StatusStartsWith("Started")},
      {"File > Stop", Menu('f', "t"), StatusStartsWith("Stopped")},
      {"main tool bar: Start", Tool(&TDrivenProgram::MainBar, 2), StatusStartsWith("Started")},
      {"main tool bar: Stop", Tool(&TDrivenProgram::MainBar, 2), StatusStartsWith("Stopped")},
      {"F7", Keys({VK_F7}), ActionsRan()},
      {"File > Now", Menu('f', "o"), ActionsRan()},
      {"main tool bar: Now", Tool(&TDrivenProgram::MainBar, 1), ActionsRan()},
      {"tray: Start", Tray("s"), StatusStartsWith("Started")},
      {"tray: Stop", Tray("t"), StatusStartsWith("Stopped")},
      {"tray: Now", Tray("n"), ActionsRan()},
      {"tray: Actions > Alarm", Tray(std::string("a") + '\0'), Dialog("Alarm")},
      {"tray: Options", Tray("o"), Dialog("Options")},
      {"tray: About", Tray("b"), Dialog("About")},
      {"tray: Hide", Tray("h"), MainWindowShown(false)},
      {"tray: Options, the window hidden", Tray("o"), Dialog("Options")},
      {"tray: Restore", Tray("r"), MainWindowShown(true)},
      {"tray icon: double-click", [](TDrivenProgram& d) { d.TrayNotify(WM_LBUTTONDBLCLK); }, MainWindowShown(false)},
      {"tray icon: double-click again", [](TDrivenProgram& d) { d.TrayNotify(WM_LBUTTONDBLCLK); }, MainWindowShown(true)},
      {"events list: Remove", ListMenu(E, 0, "r"), Rows(E, kSecond)},
      {"events list: Delete", ListKeys(E, 0, {VK_DELETE}), Rows(E, "")},
      {"actions list: Remove", ListMenu(A, 0, "r"), Rows(A, kHangUp)},
      {"actions tool bar: Remove", ListKeys(A, 0, {}), Then({Tool(&TDrivenProgram::ActionsBar, 1), Rows(A, "")})},
      {"the events' placeholder: click",
       [](TDrivenProgram& d) {
         HWND placeholder = FindWindowExW(d.Events, nullptr, nullptr, L"Click here to add event");
         ASSERT_NE(placeholder, nullptr);
         PostMessageW(placeholder, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         PostMessageW(placeholder, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
       },
       Dialog("Add Event")},
      {"Presets > Load > Night, to empty", Menu('p', "ln"), Rows(E, events)},
      {"events list: Ctrl+Delete", ListKeys(E, 0, {VK_CONTROL, VK_DELETE}), Rows(E, "")},
      {"actions list: Remove All", ListMenu(A, -1, "m"), Rows(A, "")},
      {"events tool bar: Remove", [](TDrivenProgram& d) { d.Menu('p', "ln"); }, Then({Rows(E, events), [](TDrivenProgram& d) {
                                                                                 d.ClickRow(d.Events, 0);
                                                                               },
                                                                               Tool(&TDrivenProgram::EventsBar, 1), Rows(E, kSecond)})},
      {"Ctrl+N", Keys({VK_CONTROL, 'N'}), Then({Rows(E, ""), Rows(A, "")})},
      {"File > New Project", [](TDrivenProgram& d) { d.Menu('p', "ln"); }, Then({Menu('f', "n"), Rows(E, ""), Rows(A, "")})},
      {"Shift+Ctrl+N", Keys({VK_CONTROL, VK_SHIFT, 'N'}), NewInstanceShown()},
      {"File > New Instance", Menu('f', "e"), NewInstanceShown()},
      {"File > Exit", Menu('f', "x"), [](TDrivenProgram& d) {
         EXPECT_EQ(d.Program->WaitForExit(), 0u);
         // The language chosen last, English, is the one saved.
         EXPECT_EQ(TMemIniFile(d.Copy.Storage / "Settings.ini").ReadString("General", "LanguageCode", "?"), "DEFAULT");
       }},
      {"tray: Exit, in a new start", [](TDrivenProgram& d) {
         d.Start();
         d.TrayMenu("e");
       },
       [](TDrivenProgram& d) { EXPECT_EQ(d.Program->WaitForExit(), 0u); }},
  };
  for (const TCommand& command : commands) {
    SCOPED_TRACE(command.Command);
    command.Give(d);
    command.Shows(d);
    if (testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
