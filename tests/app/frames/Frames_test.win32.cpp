// Every frame round trip: a settings string loaded into an item, the item into its frame, the
// controls as they show it and as the user changes them, and what the frame saves into a new item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/frames/uPlannerFrameList.win32.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "FrameControls.win32.h"
#include "items/uItemTypes.h"
#include "support/HelperPrograms.h"
#include "ui/Application.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

// Holds the real frame list over a host window. The types are registered first, because TNewItem
// creates its items by ID from the event and action registries.
class TFramesTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    RegisterEventTypes();
    RegisterActionTypes();
    Host.Create({.Name = "TForm_FrameHost", .Caption = "Frames", .ClientWidth = 340, .ClientHeight = 280});
    Frames = BuildFrameList();
  }
  // The frames are released here, while Host still exists.
  void TearDown() override { Frames.reset(); }

  TForm Host;
  std::unique_ptr<TPlannerFrameList> Frames;
};

// A new item of the type, with its defaults.
struct TNewItem {
  std::unique_ptr<TZeEventObject> Event;
  std::unique_ptr<TZeActionObject> Action;
  explicit TNewItem(const std::string& id)
      : Event(CreateEventByID(id)), Action(Event ? nullptr : CreateActionByID(id)) {}
  TPlannerItem Item() const {
    if (Event) return Event.get();
    return Action.get();
  }
  std::string Settings() const { return Event ? Event->GetSettingsString() : Action->GetSettingsString(); }
  void SetSettings(const std::string& text) {
    if (Event) Event->SetSettingsString(text);
    else Action->SetSettingsString(text);
  }
};

// The four switches that a message saves between SECONDS and STAYONTOP, in their saved order and
// all off. The cases join it between those two, so a new switch in that stretch is added here and
// in the cases that write the switches out.
const char* const MessageOff = "MINIMIZEALLWINDOWS=False;DISABLERESTART=False;DISABLECANCEL=False;DISABLEEXIT=False;";

TEST_F(TFramesTest, EachFrameShowsTheStoredSettingsAndSavesWhatTheControlsHold) {
  const struct {
    const char* ID;
    std::string In;
    TControlValues Shown, Typed;
    std::string Out;
  } cases[] = {
      {"Countdown",
       "TIME=1:02:03;",
       {{"SpinEdit_Hours", "1"}, {"SpinEdit_Minutes", "2"}, {"SpinEdit_Seconds", "3"}},
       {},
       "TIME=1:02:03;"},
      {"Countdown",
       "TIME=1:02:03;",
       {},
       {{"SpinEdit_Hours", "0"}, {"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "0"}},
       "TIME=0:00:00;"},
      {"Countdown", "TIME=0:00:00;", {}, {{"SpinEdit_Minutes", "150"}, {"SpinEdit_Seconds", "75"}}, "TIME=2:31:15;"},
      // Hours beyond the box's 9999 stay as they are until the user changes the time.
      {"Countdown", "TIME=100000:00:00;", {{"SpinEdit_Hours", "9999"}}, {}, "TIME=100000:00:00;"},
      {"Countdown", "TIME=100000:00:00;", {}, {{"SpinEdit_Seconds", "1"}}, "TIME=9999:00:01;"},
      {"Countdown", "TIME=0:00:-5;", {{"SpinEdit_Seconds", "5"}}, {}, "TIME=0:00:-05;"},

      {"CPUUsage",
       "DIRECTION=True;USAGE=150;SECONDS=30;USEAVERAGE=True;",
       {{"RB_Above", "1"},
        {"RB_Below", "0"},
        {"SpinEdit_TargetUsage", "150"},
        {"SpinEdit_Duration", "30"},
        {"CheckBox_UseAverage", "1"}},
       {},
       "DIRECTION=True;USAGE=150;SECONDS=30;USEAVERAGE=True;"},
      {"CPUUsage",
       "SECONDS=0;",
       {{"RB_Below", "1"}, {"SpinEdit_Duration", "1"}},
       {{"RB_Above", "1"}, {"SpinEdit_TargetUsage", "-7"}},
       "DIRECTION=True;USAGE=-7;SECONDS=0;USEAVERAGE=False;"},
      {"HardDiskUsage",
       "USAGE=2048;SECONDS=5;DIRECTION=2;",
       {{"SpinEdit_Usage", "2048"}, {"SpinEdit_Duration", "5"}, {"RB_Write", "1"}, {"RB_Total", "0"}},
       {{"RB_Read", "1"}, {"CheckBox_UseAverage", "1"}},
       "USAGE=2048;SECONDS=5;DIRECTION=1;USEAVERAGE=True;"},
      // A direction that no button stands for shows as the total and is kept while untouched.
      {"HardDiskUsage",
       "USAGE=2048;SECONDS=5;DIRECTION=9;",
       {{"RB_Total", "1"}},
       {},
       "USAGE=2048;SECONDS=5;DIRECTION=9;USEAVERAGE=False;"},
      {"PingStops",
       "ADDRESS=example.org;TRIGGERTYPE=2;TRIGGERPERIOD=30;PINGINTERVAL=5;",
       {{"Edit_Host", "example.org"},
        {"RadioButton_NotResponding", "0"},
        {"RadioButton_Responding", "1"},
        {"SpinEdit_TriggerPeriod", "30"},
        {"SpinEdit_PingInterval", "5"}},
       {{"RadioButton_NotResponding", "1"}, {"Edit_Host", "10.0.0.1"}, {"SpinEdit_PingInterval", "3"}},
       "ADDRESS=10.0.0.1;TRIGGERTYPE=1;TRIGGERPERIOD=30;PINGINTERVAL=3;"},
      // A trigger that no button stands for shows as awaiting silence and stays while untouched.
      {"PingStops",
       "TRIGGERTYPE=0;TRIGGERPERIOD=10;",
       {{"RadioButton_NotResponding", "1"}},
       {},
       "ADDRESS=;TRIGGERTYPE=0;TRIGGERPERIOD=10;PINGINTERVAL=2;"},
      {"PingStops",
       "TRIGGERTYPE=0;TRIGGERPERIOD=10;",
       {},
       {{"RadioButton_Responding", "1"}},
       "ADDRESS=;TRIGGERTYPE=2;TRIGGERPERIOD=10;PINGINTERVAL=2;"},
      {"Port",
       "HOST=db;PORT=5432;CHECKINTERVAL=20;CONNECTTIMEOUT=3;TRIGGERCOUNT=4;TRIGGERTYPE=2;",
       {{"Edit_Host", "db"},
        {"SpinEdit_Port", "5432"},
        {"SpinEdit_CheckInterval", "20"},
        {"SpinEdit_ConnectTimeout", "3"},
        {"SpinEdit_TriggerCount", "4"},
        {"RadioButton_Closed", "0"},
        {"RadioButton_Open", "1"}},
       {{"RadioButton_Closed", "1"}, {"SpinEdit_Port", "65535"}, {"SpinEdit_TriggerCount", "2"}},
       "HOST=db;PORT=65535;CHECKINTERVAL=20;CONNECTTIMEOUT=3;TRIGGERCOUNT=2;TRIGGERTYPE=1;"},
      {"Port",
       "HOST=h;",
       {{"RadioButton_Closed", "1"}, {"SpinEdit_Port", "0"}, {"SpinEdit_CheckInterval", "1"}},
       {},
       "HOST=h;PORT=0;CHECKINTERVAL=0;CONNECTTIMEOUT=0;TRIGGERCOUNT=0;TRIGGERTYPE=0;"},
      {"OnTime",
       "TIME=7:30:15;DATE=2027-03-28;USEDATE=True;",
       {{"SpinEdit_Hours", "7"}, {"SpinEdit_Minutes", "30"}, {"SpinEdit_Seconds", "15"}, {"CheckBox_Date", "1"}},
       {},
       "TIME=7:30:15;DATE=2027-03-28;USEDATE=True;"},
      {"OnTime",
       "TIME=7:30:15;DATE=2027-03-28;USEDATE=True;",
       {},
       {{"SpinEdit_Hours", "23"}, {"SpinEdit_Seconds", "0"}, {"CheckBox_Date", "0"}},
       "TIME=23:30:00;DATE=2027-03-28;USEDATE=False;"},
      // Typed values beyond a box's range are held to it.
      {"OnTime",
       "TIME=0:00:00;DATE=2027-03-28;",
       {},
       {{"SpinEdit_Hours", "30"}, {"SpinEdit_Minutes", "75"}},
       "TIME=23:59:00;DATE=2027-03-28;USEDATE=False;"},
      {"Weekly",
       "TIME=18:05:09;WEEKDAYS=1,0,0,0,1,0,0;",
       {{"SpinEdit_Hours", "18"},
        {"SpinEdit_Minutes", "5"},
        {"SpinEdit_Seconds", "9"},
        {"CheckBox_Monday", "1"},
        {"CheckBox_Tuesday", "0"},
        {"CheckBox_Friday", "1"},
        {"CheckBox_Sunday", "0"}},
       {{"CheckBox_Monday", "0"}, {"CheckBox_Sunday", "1"}},
       "TIME=18:05:09;WEEKDAYS=0,0,0,0,1,0,1;"},
      {"Weekly",
       "",
       {{"CheckBox_Wednesday", "0"}, {"CheckBox_Saturday", "0"}},
       {{"CheckBox_Wednesday", "1"}, {"CheckBox_Saturday", "1"}, {"SpinEdit_Minutes", "45"}},
       "TIME=0:45:00;WEEKDAYS=0,0,1,0,0,1,0;"},
      {"FileSizeLimit",
       "FILE=C:\\logs\\a.log;WHEN=3;SIZE=10;SIZETYPE=2;",
       {{"Edit_File", "C:\\logs\\a.log"},
        {"RB_WhenAbove", "1"},
        {"SpinEdit_Size", "10"},
        {"RB_SizeMB", "1"},
        {"RB_SizeBytes", "0"}},
       {{"RB_WhenBelow", "1"}, {"RB_SizeKB", "1"}, {"SpinEdit_Size", "512"}},
       "FILE=C:\\logs\\a.log;WHEN=4;SIZE=512;SIZETYPE=1;"},
      {"FileSizeLimit",
       "WHEN=4;",
       {{"RB_WhenBelow", "1"}, {"RB_WhenAbove", "0"}},
       {{"RB_WhenCreated", "1"}},
       "FILE=;WHEN=1;SIZE=0;SIZETYPE=0;"},
      {"FileSizeLimit",
       "WHEN=1;",
       {{"RB_WhenCreated", "1"}},
       {{"RB_WhenNotFound", "1"}},
       "FILE=;WHEN=2;SIZE=0;SIZETYPE=0;"},
      // "Reaches" has no button: it shows as "Size above:" and stays while untouched.
      {"FileSizeLimit",
       "WHEN=0;SIZETYPE=9;",
       {{"RB_WhenAbove", "1"}, {"RB_SizeBytes", "1"}},
       {},
       "FILE=;WHEN=0;SIZE=0;SIZETYPE=9;"},
      {"FileSizeLimit", "WHEN=0;", {}, {{"RB_WhenNotFound", "1"}}, "FILE=;WHEN=2;SIZE=0;SIZETYPE=0;"},
      {"ProgramOutput",
       "COMMANDLINE=\"C:\\t.exe\" -q;WORKINGDIRECTORY=C:\\w;EXECUTEINTERVAL=30;EXITCODE=3;NEGATEEXITCODE=True;",
       {{"Edit_Command", "\"C:\\t.exe\" -q"},
        {"Edit_WorkingDirectory", "C:\\w"},
        {"SpinEdit_Interval", "30"},
        {"SpinEdit_ExitCode", "3"},
        {"CheckBox_NegateExitCode", "1"}},
       {{"SpinEdit_ExitCode", "255"}, {"CheckBox_NegateExitCode", "0"}},
       "COMMANDLINE=\"C:\\t.exe\" -q;WORKINGDIRECTORY=C:\\w;EXECUTEINTERVAL=30;EXITCODE=255;NEGATEEXITCODE=False;"},
      // Values below the boxes' minimums show the minimum and stay while untouched.
      {"ProgramOutput",
       "EXITCODE=-1;EXECUTEINTERVAL=0;",
       {{"SpinEdit_ExitCode", "0"}, {"SpinEdit_Interval", "1"}},
       {},
       "COMMANDLINE=;WORKINGDIRECTORY=;EXECUTEINTERVAL=0;EXITCODE=-1;NEGATEEXITCODE=False;"},
      {"ProgramOutput",
       "EXITCODE=-1;",
       {},
       {{"SpinEdit_ExitCode", "2"}, {"Edit_Command", "probe.exe"}},
       "COMMANDLINE=probe.exe;WORKINGDIRECTORY=;EXECUTEINTERVAL=0;EXITCODE=2;NEGATEEXITCODE=False;"},
      {"Window",
       "TITLE=*Editor;INTERVAL=30;OPENS=True;",
       {{"ComboBox_Titles", "*Editor"}, {"RB_Opens", "1"}, {"RB_Closes", "0"}, {"SpinEdit_CheckInterval", "30"}},
       {{"RB_Closes", "1"}},
       "TITLE=*Editor;INTERVAL=30;OPENS=False;"},
      // A missing "Opens" shows as waiting for a close; an interval of 0 shows 1 and stays 0 untouched.
      {"Window",
       "TITLE=Report;",
       {{"RB_Closes", "1"}, {"SpinEdit_CheckInterval", "1"}},
       {{"ComboBox_Titles", "Report [draft]"}},
       "TITLE=Report [draft];INTERVAL=0;OPENS=False;"},
      {"Process",
       "PROCESSNAME=backup.exe;INTERVAL=5;STARTS=False;",
       {{"ProcessesList", "backup.exe"}, {"RB_Starts", "0"}, {"RB_Stops", "1"}, {"SpinEdit_CheckInterval", "5"}},
       {{"RB_Starts", "1"}, {"SpinEdit_CheckInterval", "60"}},
       "PROCESSNAME=backup.exe;INTERVAL=60;STARTS=True;"},
      {"WinampStops",
       "SECONDS=10;",
       {{"SpinEdit_CheckInterval", "10"}},
       {{"SpinEdit_CheckInterval", "3"}},
       "SECONDS=3;"},
      {"WinampStops", "SECONDS=100000;", {{"SpinEdit_CheckInterval", "86400"}}, {}, "SECONDS=100000;"},

      {"Message",
       "TEXT=Backup done;SECONDS=125;STAYONTOP=True;DISABLEEXIT=True;",
       {{"Memo_Message", "Backup done"},
        {"SpinEdit_Minutes", "2"},
        {"SpinEdit_Seconds", "5"},
        {"CB_StayOnTop", "1"},
        {"CB_DisableExit", "1"},
        {"CB_DisableCancel", "0"},
        {"CB_DisableRestart", "0"},
        {"CB_MinimizeAllWindows", "0"}},
       {},
       "TEXT=Backup done;SECONDS=125;MINIMIZEALLWINDOWS=False;DISABLERESTART=False;DISABLECANCEL=False;"
       "DISABLEEXIT=True;STAYONTOP=True;"},
      {"Message",
       "TEXT=x;SECONDS=125;",
       {},
       {{"Memo_Message", "Line 1\r\nLine 2"},
        {"CB_MinimizeAllWindows", "1"},
        {"CB_DisableCancel", "1"},
        {"CB_DisableRestart", "1"}},
       "TEXT=Line 1%0D%0ALine 2;SECONDS=125;MINIMIZEALLWINDOWS=True;DISABLERESTART=True;DISABLECANCEL=True;"
       "DISABLEEXIT=False;STAYONTOP=False;"},
      {"Message",
       "SECONDS=125;",
       {},
       {{"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "0"}},
       std::string("TEXT=;SECONDS=1;") + MessageOff + "STAYONTOP=False;"},
      {"Message",
       "SECONDS=125;",
       {},
       {{"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "75"}},
       std::string("TEXT=;SECONDS=75;") + MessageOff + "STAYONTOP=False;"},
      // Stored times the boxes cannot show, kept while untouched.
      {"Message",
       "SECONDS=600000;",
       {{"SpinEdit_Minutes", "9999"}, {"SpinEdit_Seconds", "0"}},
       {},
       std::string("TEXT=;SECONDS=600000;") + MessageOff + "STAYONTOP=False;"},
      {"Message",
       "SECONDS=0;",
       {{"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "0"}},
       {},
       std::string("TEXT=;SECONDS=0;") + MessageOff + "STAYONTOP=False;"},

      {"CloseWindow",
       "WINDOWTITLE=*Notepad;METHOD=2;",
       {{"ComboBox_WindowTitle", "*Notepad"}, {"RB_MethodClose", "0"}, {"RB_MethodQuit", "1"}, {"RB_MethodKill", "0"}},
       {{"RB_MethodKill", "1"}},
       "WINDOWTITLE=*Notepad;METHOD=3;"},
      {"CloseWindow",
       "METHOD=3;",
       {{"ComboBox_WindowTitle", ""}, {"RB_MethodKill", "1"}},
       {{"ComboBox_WindowTitle", "Report [draft] - Editor"}, {"RB_MethodClose", "1"}},
       "WINDOWTITLE=Report [draft] - Editor;METHOD=1;"},
      // A method that no button stands for shows the first button and stays while untouched.
      {"CloseWindow", "WINDOWTITLE=x;METHOD=7;", {{"RB_MethodClose", "1"}}, {}, "WINDOWTITLE=x;METHOD=7;"},
      {"KillProcess",
       "PROCESSNAME=notepad.exe;",
       {{"ComboBox_ProcessName", "notepad.exe"}},
       {{"ComboBox_ProcessName", "calc.exe"}},
       "PROCESSNAME=calc.exe;"},

      {"Shutdown",
       "FORCE=True;",
       {{"CheckBox_Force", "1"}, {"CheckBox_RestartApps", "0"}},
       {{"CheckBox_RestartApps", "1"}},
       "FORCE=True;RESTARTAPPS=True;"},
      {"Reboot",
       "RESTARTAPPS=True;",
       {{"CheckBox_Force", "0"}, {"CheckBox_RestartApps", "1"}},
       {{"CheckBox_Force", "1"}},
       "FORCE=True;RESTARTAPPS=True;"},
      {"Logoff", "FORCE=True;", {{"CheckBox_Force", "1"}}, {{"CheckBox_Force", "0"}}, "FORCE=False;"},
      {"Sleep",
       "DISABLEWAKEEVENT=True;",
       {{"CB_Force", "0"}, {"CB_DisableWakeEvent", "1"}},
       {{"CB_Force", "1"}},
       "FORCE=True;DISABLEWAKEEVENT=True;"},
      {"Hibernate",
       "FORCE=True;",
       {{"CB_Force", "1"}, {"CB_DisableWakeEvent", "0"}},
       {{"CB_DisableWakeEvent", "1"}},
       "FORCE=True;DISABLEWAKEEVENT=True;"},

      {"Screenshot",
       "NAMINGSCHEMA=2;PATH=C:\\Shots\\;",
       {{"Edit_Path", "C:\\Shots\\"},
        {"RadioButton_Specified", "0"},
        {"RadioButton_Numeric", "1"},
        {"RadioButton_DateTime", "0"}},
       {{"RadioButton_DateTime", "1"}, {"Edit_Path", "D:\\cam"}},
       "NAMINGSCHEMA=3;PATH=D:\\cam;"},
      {"Screenshot", "NAMINGSCHEMA=3;PATH=x;", {}, {{"RadioButton_Specified", "1"}}, "NAMINGSCHEMA=1;PATH=x;"},
      // A naming that no button stands for shows as a specified file name and stays while untouched.
      {"Screenshot",
       "NAMINGSCHEMA=7;",
       {{"RadioButton_Specified", "1"}, {"Edit_Path", ""}},
       {},
       "NAMINGSCHEMA=7;PATH=;"},
      {"Screenshot", "NAMINGSCHEMA=0;", {}, {{"RadioButton_Numeric", "1"}}, "NAMINGSCHEMA=2;PATH=;"},
      {"Monitor",
       "ACTION=2;",
       {{"RadioButton_TurnOff", "0"}, {"RadioButton_TurnOn", "1"}},
       {{"RadioButton_TurnOff", "1"}},
       "ACTION=1;"},
      {"Monitor",
       "ACTION=1;",
       {{"RadioButton_TurnOff", "1"}, {"RadioButton_TurnOn", "0"}},
       {{"RadioButton_TurnOn", "1"}},
       "ACTION=2;"},
      // A value that no button stands for shows as turning off and stays while untouched.
      {"Monitor", "ACTION=5;", {{"RadioButton_TurnOff", "1"}, {"RadioButton_TurnOn", "0"}}, {}, "ACTION=5;"},
      {"Monitor", "ACTION=5;", {}, {{"RadioButton_TurnOn", "1"}}, "ACTION=2;"},
      {"Volume",
       "MUTE=True;",
       {{"RadioButton_Mute", "1"}, {"RadioButton_UnMute", "0"}},
       {{"RadioButton_UnMute", "1"}},
       "MUTE=False;"},
      {"Volume",
       "MUTE=False;",
       {{"RadioButton_Mute", "0"}, {"RadioButton_UnMute", "1"}},
       {{"RadioButton_Mute", "1"}},
       "MUTE=True;"},
      {"ScreenSaver",
       "USECUSTOM=True;CUSTOMPATH=C:%5Cx.scr;",
       {{"RB_UseSystem", "0"}, {"RB_UseCustom", "1"}, {"CB_ScreenSavers", "C:\\x.scr"}},
       {{"RB_UseSystem", "1"}},
       "USECUSTOM=False;CUSTOMPATH=C:\\x.scr;"},
      {"ScreenSaver",
       "",
       {{"RB_UseSystem", "1"}, {"RB_UseCustom", "0"}, {"CB_ScreenSavers", ""}},
       {{"RB_UseCustom", "1"}, {"CB_ScreenSavers", "D:\\Savers\\b.scr"}},
       "USECUSTOM=True;CUSTOMPATH=D:\\Savers\\b.scr;"},

      {"Battery",
       "CHECKBATTERYLEVEL=False;BATTERYLEVELBELOW=True;BATTERYLEVELPERCENTAGE=5;CHECKPOWERSUPPLYSTATE=True;"
       "POWERSUPPLYSTATEONLINE=True;",
       {{"CheckBox_BatteryLevel", "0"},
        {"SpinEdit_BatteryLevel", "5"},
        {"RadioButton_Below", "1"},
        {"RadioButton_Above", "0"},
        {"CheckBox_PowerSupplyState", "1"},
        {"RadioButton_Online", "1"},
        {"RadioButton_Offline", "0"}},
       {{"RadioButton_Offline", "1"},
        {"CheckBox_BatteryLevel", "1"},
        {"RadioButton_Above", "1"},
        {"SpinEdit_BatteryLevel", "80"}},
       "CHECKBATTERYLEVEL=True;BATTERYLEVELBELOW=False;BATTERYLEVELPERCENTAGE=80;CHECKPOWERSUPPLYSTATE=True;"
       "POWERSUPPLYSTATEONLINE=False;"},
      {"Lid", "CLOSES=False;", {{"RB_LidOpens", "1"}, {"RB_LidCloses", "0"}}, {{"RB_LidCloses", "1"}}, "CLOSES=True;"},
      {"Lid", "CLOSES=True;", {{"RB_LidOpens", "0"}, {"RB_LidCloses", "1"}}, {}, "CLOSES=True;"},
      {"FullScreen",
       "DETECTED=True;",
       {{"RadioButton_Detected", "1"}, {"RadioButton_NotDetected", "0"}},
       {{"RadioButton_NotDetected", "1"}},
       "DETECTED=False;"},
      {"UserInactive",
       "TIME=1:02:03;METHOD=2;TRIGGERONACTIVITY=True;",
       {{"SpinEdit_Hours", "1"},
        {"SpinEdit_Minutes", "2"},
        {"SpinEdit_Seconds", "3"},
        {"ComboBox_Method", "Injection Hook"},
        {"CheckBox_TriggerOnActivity", "1"}},
       {{"SpinEdit_Seconds", "4"}, {"CheckBox_TriggerOnActivity", "0"}},
       "TIME=1:02:04;METHOD=2;TRIGGERONACTIVITY=False;"},

      {"Utilities",
       "ACTION=3;PAUSESECONDS=10;",
       {{"RB_CloseApplication", "0"}, {"RB_RestartEvents", "0"}, {"RB_Pause", "1"}, {"SpinEdit_PauseSeconds", "10"}},
       {{"RB_CloseApplication", "1"}},
       "ACTION=1;PAUSESECONDS=10;"},
      {"Utilities",
       "ACTION=1;PAUSESECONDS=10;",
       {},
       {{"RB_Pause", "1"}, {"SpinEdit_PauseSeconds", "90"}},
       "ACTION=3;PAUSESECONDS=90;"},
      // No button stands for 0: none is selected, and 0 is saved.
      {"Utilities",
       "ACTION=0;PAUSESECONDS=10;",
       {{"RB_CloseApplication", "0"}, {"RB_RestartEvents", "0"}, {"RB_Pause", "0"}},
       {},
       "ACTION=0;PAUSESECONDS=10;"},
      {"Utilities", "ACTION=0;PAUSESECONDS=10;", {}, {{"RB_RestartEvents", "1"}}, "ACTION=2;PAUSESECONDS=10;"},
      {"Utilities",
       "ACTION=2;PAUSESECONDS=100000;",
       {{"SpinEdit_PauseSeconds", "86400"}},
       {},
       "ACTION=2;PAUSESECONDS=100000;"},
      {"Utilities", "ACTION=2;PAUSESECONDS=0;", {{"SpinEdit_PauseSeconds", "1"}}, {}, "ACTION=2;PAUSESECONDS=0;"},

      {"RunProgram",
       "COMMAND=x.exe -a;WORKINGDIRECTORY=C:\\W;WAIT=True;",
       {{"Edit_Command", "x.exe -a"}, {"Edit_WorkingDirectory", "C:\\W"}, {"CheckBox_Wait", "1"}},
       {{"Edit_Command", "\"c:\\my program.exe\" \"p\""}, {"CheckBox_Wait", "0"}},
       "COMMAND=\"c:\\my program.exe\" \"p\";WORKINGDIRECTORY=C:\\W;WAIT=False;"},
      {"OpenFile",
       "FILENAME=https://example.com/a?b;",
       {{"Edit_File", "https://example.com/a?b"}},
       {{"Edit_File", "C:\\a b.txt"}},
       "FILENAME=C:\\a b.txt;"},
      {"RunPreset",
       "PRESETNAME=Night;RUNINNEWINSTANCE=True;WAITFORNEWINSTANCETOEXIT=True;",
       {{"ComboBox_PresetName", "Night"},
        {"CheckBox_RunInNewInstance", "1"},
        {"CheckBox_WaitForNewInstanceToExit", "1"}},
       {{"ComboBox_PresetName", "My day"}, {"CheckBox_RunInNewInstance", "0"}},
       "PRESETNAME=My day;RUNINNEWINSTANCE=False;WAITFORNEWINSTANCETOEXIT=True;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ID) + " " + c.In);
    TNewItem item(c.ID);
    item.SetSettings(c.In);
    TFrame* frame = Frames->FindFrame(ItemClass(item.Item()));
    ASSERT_NE(frame, nullptr);
    Frames->ShowFrame(*frame, Host);
    Host.Show();
    Frames->LoadFrom(item.Item());
    EXPECT_EQ(ReadControls(frame->Handle(), c.Shown), c.Shown);
    SetControls(frame->Handle(), c.Typed);
    TNewItem saved(c.ID);
    Frames->SaveTo(saved.Item());
    EXPECT_EQ(saved.Settings(), c.Out);
  }
  Host.Hide();
}

// Opens the combo box's list as a click on its arrow would, and closes it again; its lines.
std::vector<std::string> DroppedLines(HWND combo) {
  // Opening the list makes the combo box notify its parent, which is the moment at which the
  // frames refill it. Both messages are sent, not posted, so the new lines are in place before
  // they are counted.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  std::vector<std::string> lines(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The reported length leaves out the closing null that CB_GETLBTEXT also writes, hence the
    // extra character. The second call returns the length without it, and resize cuts it off
    // again.
    std::wstring line(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) + 1, L'\0');
    line.resize(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(line.data())));
    lines[i] = Narrow(line);
  }
  return lines;
}

// Counts whole lines that match exactly, including case. A count of 1 says two things at once: the
// line is there, and refilling has not doubled it.
size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// Covers the four frames whose lists are made from the running windows or processes. A window of
// the test's own gives each list a line that is certain to belong there.
TEST_F(TFramesTest, DroppingDownRefillsTheListsAndKeepsTheTypedText) {
  // The title is unique, so that no other window can add a second line with the same text and
  // spoil the count of one.
  const std::string title = UniqueWindowTitle("Zentrio frame window");
  // The helper has to be running before any list is opened, as the lists show what exists at that
  // moment. Without it none of the cases could find its line, so the test stops here.
  ASSERT_NE(StartWindowHelper("show_window", title), 0u);
  const struct {
    const char* ID;
    const char* Combo;
    // Window lists are searched for the helper's title, process lists for the name of its program.
    std::string Expected;  // a line the list must hold once
  } cases[] = {
      {"CloseWindow", "ComboBox_WindowTitle", title},
      {"KillProcess", "ComboBox_ProcessName", "show_window.exe"},
      {"Window", "ComboBox_Titles", title},
      {"Process", "ProcessesList", "show_window.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ID);
    // The item serves only to find the frame. It is never loaded, so the text checked below can
    // come from nowhere but the test.
    TNewItem item(c.ID);
    TFrame* frame = Frames->FindFrame(ItemClass(item.Item()));
    ASSERT_NE(frame, nullptr);
    Frames->ShowFrame(*frame, Host);
    Host.Show();
    HWND combo = NamedControl(frame->Handle(), c.Combo);
    ASSERT_NE(combo, nullptr);
    // This text is none of the list's expected lines. Emptying a combo box's list also clears its
    // edit, so a frame that refills the list has to put the typed text back.
    SetControlValue(combo, "typed *");
    std::vector<std::string> first = DroppedLines(combo);
    EXPECT_EQ(CountOf(first, c.Expected), 1u);
    EXPECT_EQ(ControlValue(combo), "typed *");
    // A second drop-down replaces the lines instead of adding to them.
    std::vector<std::string> second = DroppedLines(combo);
    // Had the second opening added to the first, the count would be 2 here.
    EXPECT_EQ(CountOf(second, c.Expected), 1u);
    EXPECT_EQ(ControlValue(combo), "typed *");
  }
  Host.Hide();
  // Ends the helper's window and process, and checks that this worked, so that nothing of this
  // test is left for the lists of a later one.
  EXPECT_TRUE(EndWindowHelpers());
}

// A frame must check the item's class before it touches a control or a field. Shutdown is the
// sharper case, for it too is an action with a FORCE setting; Countdown is an event and differs in
// kind.
TEST_F(TFramesTest, FrameRefusesAnItemOfAnotherClassBeforeChangingAnything) {
  TNewItem logoff("Logoff"), shutdown("Shutdown");
  shutdown.SetSettings("FORCE=True;");
  // The list hands out plain frames, and loading and saving belong to a separate interface,
  // reached by the cast. The cast gives nullptr both for a frame without that interface and for no
  // frame at all, so one check covers both.
  auto* frame = dynamic_cast<IPlannerFrameSettings*>(Frames->FindFrame(ItemClass(logoff.Item())));
  ASSERT_NE(frame, nullptr);
  // A valid load first, so the frame holds a known state, FORCE off, against which the refused
  // calls can be measured.
  frame->LoadFrom(logoff.Item());
  EXPECT_THROW(frame->LoadFrom(shutdown.Item()), EInvalidCast);
  EXPECT_THROW(frame->LoadFrom(TNewItem("Countdown").Item()), EInvalidCast);
  EXPECT_THROW(frame->SaveTo(shutdown.Item()), EInvalidCast);
  // The refused save has left its target alone: FORCE is still True as set above, and RESTARTAPPS
  // has its default.
  EXPECT_EQ(shutdown.Settings(), "FORCE=True;RESTARTAPPS=False;");
  frame->SaveTo(logoff.Item());
  // Still False: had the refused load of the shutdown item reached the check box, its True would
  // be saved here.
  EXPECT_EQ(logoff.Settings(), "FORCE=False;");
}

TEST_F(TFramesTest, CtrlAInTheMessageTextSelectsAllOfIt) {
  TNewItem message("Message");
  message.SetSettings("TEXT=Hello world;");
  TFrame* frame = Frames->FindFrame(ItemClass(message.Item()));
  ASSERT_NE(frame, nullptr);
  Frames->ShowFrame(*frame, Host);
  Host.Show();
  Frames->LoadFrom(message.Item());
  HWND memo = NamedControl(frame->Handle(), "Memo_Message");
  // Starts with an empty selection at the beginning, so that the range read at the end must come
  // from the key press.
  SendMessageW(memo, EM_SETSEL, 0, 0);
  BYTE keys[256];
  // SetKeyboardState replaces the whole table of 256 keys, so the present one is read first and
  // only Ctrl is changed in it.
  GetKeyboardState(keys);
  // The high bit marks a key as held down. A key message that is merely sent does not change the
  // key state, so Ctrl has to be set by hand for the handler to see the combination.
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  // Sent directly, the message is handled before the next line runs, while Ctrl still counts as
  // down. The letter is a virtual key code, and 1 is the repeat count.
  SendMessageW(memo, WM_KEYDOWN, 'A', 1);
  keys[VK_CONTROL] = 0;
  // Ctrl is released before anything is checked, since the key state belongs to the thread and
  // would carry over into later tests.
  SetKeyboardState(keys);
  DWORD start = 0, end = 0;
  SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // "Hello world" has 5 + 1 + 5 = 11 characters, and the end of a selection is the position after
  // its last one, so 0 to 11 is the whole text.
  EXPECT_EQ(end, 11u);
  Host.Hide();
}

}  // namespace
