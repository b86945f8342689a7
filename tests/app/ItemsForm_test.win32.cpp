// The items dialog driven through its windows: picking a type, editing its frame, confirming or
// cancelling, and what reaches the registry's prototypes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

#include "app/ItemsForm.win32.h"
#include "app/uTranslationKit.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "frames/FrameControls.win32.h"
#include "items/uItemTypes.h"
#include "support/HelperPrograms.h"
#include "ui/AccessKeys.h"
#include "ui/ComCtrls.win32.h"
#include "ui/FormTexts.h"
#include "ui/TabOrder.win32.h"
#include "ui/TextFit.win32.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

// Shares one dialog per test together with helpers that work it through window messages. The
// registries' prototypes are what the dialog reads and writes, so a test sets them up beforehand
// and inspects them afterwards.
class TItemsFormTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    // The types are registered before the dialog is made, because the dialog takes its starting
    // values from the prototypes it finds then.
    RegisterEventTypes();
    RegisterActionTypes();
    Form = std::make_unique<TForm_Items>();
  }
  void TearDown() override { Form.reset(); }

  // What the dialog showed while it was open.
  struct TSeen {
    std::string Caption, Button, Selected;
    bool ListEnabled = false, NoticeVisible = false, AcceptsFiles = false;
    TControlValues Controls;
  };

  // The argument names the controls to read; its values are left empty by the callers, and the
  // result holds the same names with what the controls show. It has to be called while the dialog
  // is open, since visibility is among the things noted.
  TSeen Look(const TControlValues& controls = {}) {
    TSeen seen;
    seen.Caption = WindowText(Form->Handle());
    seen.Button = WindowText(Form->BitBtn_Save.Handle());
    HWND list = Form->ListBox_Items.Handle();
    // Without a selection the list answers with a negative number; no text is fetched then and
    // Selected stays empty.
    int selected = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    wchar_t text[128] = {};
    if (selected >= 0) SendMessageW(list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text));
    seen.Selected = Narrow(text);
    seen.ListEnabled = IsWindowEnabled(list) != 0;
    seen.NoticeVisible = IsWindowVisible(Form->Label_NoConfiguration.Handle()) != 0;
    seen.AcceptsFiles = (GetWindowLongW(Form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
    // Read from the configuration group only, so names are looked up in the frame on show and not
    // in the rest of the dialog.
    seen.Controls = ReadControls(Form->GroupBox_Config.Handle(), controls);
    return seen;
  }

  // Every action type, then every event type, clicked in the dialog set up for it; then Check.
  void ForEachType(const std::function<void(const std::string& name)>& check) {
    // The setup is called again for the second round even if the dialog is already open, which
    // switches the list from actions to events in place.
    for (bool events : {false, true}) {
      if (events) Form->SetupAddEvent();
      else Form->SetupAddAction();
      const auto count = events ? EventTypes.size() : ActionTypes.size();
      for (size_t i = 0; i < count; ++i) {
        std::string name = events ? EventTypes[i]->Name() : ActionTypes[i]->Name();
        ClickType(name);
        check(name);
      }
    }
  }

  // A click on the type of that name in the list, as the user makes it.
  void ClickType(const std::string& name) {
    HWND list = Form->ListBox_Items.Handle();
    // Starting at -1 searches the whole list, and the match must be the full text, not a
    // beginning.
    int index = static_cast<int>(
        SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Widen(name).c_str())));
    // On failure this leaves ClickType alone; the caller continues with the type that was selected
    // before.
    ASSERT_GE(index, 0) << name;
    RECT item;
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    // The row's rectangle is in the list's client coordinates, which is what mouse messages carry.
    // The point lies a little inside the left edge at half the row's height.
    LPARAM at = MAKELPARAM(item.left + 4, (item.top + item.bottom) / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
  }

  void Confirm() { SendMessageW(Form->BitBtn_Save.Handle(), BM_CLICK, 0, 0); }

  std::unique_ptr<TForm_Items> Form;
};

TEST_F(TItemsFormTest, AddingTakesThePickedTypeWithTheValuesTypedIntoItsFrame) {
  const struct {
    bool Event;
    const char *Type, *ID;
    TControlValues Typed;
    bool Notice;
    const char* Settings;
  } cases[] = {
      {true,
       "Countdown",
       "Countdown",
       {{"SpinEdit_Hours", "1"}, {"SpinEdit_Minutes", "2"}, {"SpinEdit_Seconds", "3"}},
       false,
       "TIME=1:02:03;"},
      {false,
       "Message",
       "Message",
       {{"Memo_Message", "Backup done"}, {"SpinEdit_Minutes", "2"}, {"SpinEdit_Seconds", "5"}, {"CB_StayOnTop", "1"}},
       false,
       "TEXT=Backup done;SECONDS=125;MINIMIZEALLWINDOWS=False;DISABLERESTART=False;DISABLECANCEL=False;"
       "DISABLEEXIT=False;STAYONTOP=True;"},
      {false, "Reboot", "Reboot", {{"CheckBox_Force", "1"}}, false, "FORCE=True;RESTARTAPPS=False;"},
      {false, "Utilities", "Utilities", {{"RB_RestartEvents", "1"}}, false, "ACTION=2;PAUSESECONDS=10;"},
      {false, "Lock Workstation", "Lock", {}, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    Form = std::make_unique<TForm_Items>();
    if (c.Event) Form->SetupAddEvent();
    else Form->SetupAddAction();
    TSeen seen;
    int result = ShowModalAndThen(*Form, [&] {
      ClickType(c.Type);
      SetControls(Form->GroupBox_Config.Handle(), c.Typed);
      seen = Look();
      Confirm();
    });
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(seen.Caption, c.Event ? "Add Event" : "Add Action");
    EXPECT_EQ(seen.Button, "&Add");
    EXPECT_EQ(seen.Selected, c.Type);
    EXPECT_TRUE(seen.ListEnabled);
    EXPECT_EQ(seen.NoticeVisible, c.Notice);
    EXPECT_FALSE(seen.AcceptsFiles);  // none of these frames takes dropped files
    if (c.Event) {
      ASSERT_EQ(Form->GetEvent(), FindEventType(c.ID));
      EXPECT_EQ(Form->GetAction(), nullptr);
      EXPECT_EQ(FindEventType(c.ID)->GetSettingsString(), c.Settings);
    } else {
      ASSERT_EQ(Form->GetAction(), FindActionType(c.ID));
      EXPECT_EQ(Form->GetEvent(), nullptr);
      EXPECT_EQ(FindActionType(c.ID)->GetSettingsString(), c.Settings);
    }
  }
}

TEST_F(TItemsFormTest, AddingReopensAtTheTypeUsedLastWithTheValuesItsFrameHolds) {
  Form->SetupAddAction();
  TSeen first;
  ShowModalAndThen(*Form, [&] {
    first = Look({{"CheckBox_Force", ""}});
    ClickType("Message");
    SetControls(Form->GroupBox_Config.Handle(), {{"Memo_Message", "Time to go"}});
    Confirm();
  });
  EXPECT_EQ(first.Selected, "Shutdown");
  EXPECT_EQ(first.Controls, (TControlValues{{"CheckBox_Force", "0"}}));
  ASSERT_NE(Form->GetAction(), nullptr);

  Form->SetupAddAction();
  TSeen again;
  EXPECT_EQ(ShowModalAndThen(*Form,
                             [&] {
                               again = Look({{"Memo_Message", ""}});
                               PostKey(VK_ESCAPE);
                             }),
            mrCancel);
  EXPECT_EQ(again.Selected, "Message");
  EXPECT_EQ(again.Controls, (TControlValues{{"Memo_Message", "Time to go"}}));
}

TEST_F(TItemsFormTest, EditingShowsTheItemLocksTheTypeAndCancelLeavesThePrototype) {
  TZeActionObject* utilities = FindActionType("Utilities");
  utilities->SetSettingsString("ACTION=1;PAUSESECONDS=30;");
  Form->SetupEditAction(*utilities);
  TSeen seen;
  EXPECT_EQ(ShowModalAndThen(*Form,
                             [&] {
                               seen = Look({{"RB_CloseApplication", ""}, {"SpinEdit_PauseSeconds", ""}});
                               SetControls(Form->GroupBox_Config.Handle(), {{"SpinEdit_PauseSeconds", "45"}});
                               SendMessageW(Form->BitBtn_Cancel.Handle(), BM_CLICK, 0, 0);
                             }),
            mrCancel);
  EXPECT_EQ(seen.Caption, "Edit Action");
  EXPECT_EQ(seen.Button, "&Save");
  EXPECT_EQ(seen.Selected, "Utilities");
  EXPECT_FALSE(seen.ListEnabled);
  EXPECT_EQ(seen.Controls, (TControlValues{{"RB_CloseApplication", "1"}, {"SpinEdit_PauseSeconds", "30"}}));
  EXPECT_EQ(utilities->GetSettingsString(), "ACTION=1;PAUSESECONDS=30;");

  TZeEventObject* countdown = FindEventType("Countdown");
  countdown->SetSettingsString("TIME=2:30:00;");
  Form->SetupEditEvent(*countdown);
  EXPECT_EQ(ShowModalAndThen(*Form, [&] { PostKey(VK_ESCAPE); }), mrCancel);
  // Adding now starts from the row that was edited.
  Form->SetupAddEvent();
  ShowModalAndThen(*Form, [&] {
    seen = Look({{"SpinEdit_Hours", ""}, {"SpinEdit_Minutes", ""}});
    PostKey(VK_ESCAPE);
  });
  EXPECT_EQ(seen.Caption, "Add Event");
  EXPECT_EQ(seen.Selected, "Countdown");
  EXPECT_TRUE(seen.ListEnabled);
  EXPECT_EQ(seen.Controls, (TControlValues{{"SpinEdit_Hours", "2"}, {"SpinEdit_Minutes", "30"}}));
}

// Frames are made when first shown, but each starts from its prototype as the dialog found it: the
// main window loads rows into the prototypes (to start the planner, to save a preset) meanwhile.
TEST_F(TItemsFormTest, FrameFirstShownLaterStartsFromThePrototypeAsTheDialogFoundIt) {
  // The dialog was already made in SetUp, so this change to the prototype comes too late for it.
  // The frame, created at the click below, must still show the ten minutes the prototype held at
  // that time.
  FindEventType("Countdown")->SetSettingsString("TIME=2:30:00;");
  Form->SetupAddEvent();
  TSeen seen;
  ShowModalAndThen(*Form, [&] {
    ClickType("Countdown");
    seen = Look({{"SpinEdit_Hours", ""}, {"SpinEdit_Minutes", ""}});
    PostKey(VK_ESCAPE);
  });
  EXPECT_EQ(seen.Controls, (TControlValues{{"SpinEdit_Hours", "0"}, {"SpinEdit_Minutes", "10"}}));
}

// A number beyond a spin edit's range, confirmed with Enter: what is saved is what the box shows.
TEST_F(TItemsFormTest, NumberBeyondTheRangeIsShownHeldInBeforeItIsSaved) {
  Form->SetupAddEvent();
  std::string shown;
  EXPECT_EQ(ShowModalAndThen(*Form,
                             [&] {
                               ClickType("Countdown");
                               HWND hours = NamedControl(Form->GroupBox_Config.Handle(), "SpinEdit_Hours");
                               SetControlValue(hours, "99999");
                               SetFocus(hours);
                               PostKey(VK_RETURN, hours);
                             }),
            mrOK);
  TZeEventObject* event = Form->GetEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(ControlValue(NamedControl(Form->GroupBox_Config.Handle(), "SpinEdit_Hours")), "9999");
  EXPECT_EQ(event->GetSettingsString(), "TIME=9999:10:00;");
}

TEST_F(TItemsFormTest, SavingAnEditedItemWithoutChangesKeepsItsSettingsByteForByte) {
  // Several of these values do not fit their controls: 100000 hours exceed the limit of 9999, and
  // there are negative seconds. Reading such a frame back would change them, so an untouched frame
  // must leave the settings as they were.
  const struct {
    bool Event;
    const char *ID, *Settings;
  } cases[] = {
      {true, "Countdown", "TIME=100000:00:00;"},
      {true, "Countdown", "TIME=0:00:-5;"},
      {true, "Countdown", "TIME=1:02:03;"},
      {false, "Message", "TEXT=Line 1\r\nLine 2;SECONDS=600000;STAYONTOP=True;"},
      {false, "Message", "TEXT=Soon;SECONDS=0;"},
      {false, "Message", "TEXT=Soon;SECONDS=-30;"},
      {false, "Utilities", "ACTION=0;PAUSESECONDS=0;"},
      {false, "Utilities", "ACTION=9;PAUSESECONDS=100000;"},
      {false, "Shutdown", "FORCE=True;RESTARTAPPS=True;"},
      {false, "Sleep", "FORCE=True;DISABLEWAKEEVENT=False;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    std::string before;
    if (c.Event) {
      TZeEventObject* event = FindEventType(c.ID);
      event->SetSettingsString(c.Settings);
      // Compared with what the object itself writes, not with the text in the table: the shorter
      // message settings omit fields that the object adds when it writes its full string.
      before = event->GetSettingsString();
      Form->SetupEditEvent(*event);
    } else {
      TZeActionObject* action = FindActionType(c.ID);
      action->SetSettingsString(c.Settings);
      before = action->GetSettingsString();
      Form->SetupEditAction(*action);
    }
    // Confirmed at once, with no control touched. Being an assertion, a failure here ends the
    // whole test and the remaining cases are not run.
    ASSERT_EQ(ShowModalAndThen(*Form, [&] { Confirm(); }), mrOK);
    if (c.Event) {
      ASSERT_EQ(Form->GetEvent(), FindEventType(c.ID));
      EXPECT_EQ(FindEventType(c.ID)->GetSettingsString(), before);
    } else {
      ASSERT_EQ(Form->GetAction(), FindActionType(c.ID));
      EXPECT_EQ(FindActionType(c.ID)->GetSettingsString(), before);
    }
  }
}

// The visible child windows directly inside the parent, in its client coordinates.
std::vector<std::pair<HWND, RECT>> VisibleChildren(HWND parent) {
  std::vector<std::pair<HWND, RECT>> children;
  // GW_CHILD gives the first direct child and GW_HWNDNEXT its siblings, so windows deeper down are
  // not included; ExpectTidy reaches those by calling itself.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) children.emplace_back(child, ClientRectIn(child, parent));
  return children;
}

// Every visible control inside its container and clear of its neighbours, down from the window.
void ExpectTidy(HWND window, const std::string& where) {
  RECT client;
  GetClientRect(window, &client);
  auto children = VisibleChildren(window);
  for (size_t i = 0; i < children.size(); ++i) {
    const auto& [child, rect] = children[i];
    // A child may be a plain window without a wrapper object, which has no name to report.
    std::string name = TWnd::FromHandle(child) ? TWnd::FromHandle(child)->Name() : "?";
    EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.right && rect.bottom <= client.bottom)
        << name << " leaves its container, " << where;
    EXPECT_TRUE(rect.right > rect.left && rect.bottom > rect.top) << name << " is empty, " << where;
    // Comparing only with earlier children checks each pair once: with three children the pairs
    // are 1-0, 2-0 and 2-1.
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(Overlap(rect, children[j].second))
          << name << " overlaps " << TWnd::FromHandle(children[j].first)->Name() << ", " << where;
    wchar_t className[64];
    GetClassNameW(child, className, 64);
    // Descends into the program's own containers only. Spin edits are containers as well, but
    // their inner parts belong together and are not held to the rule against overlaps.
    if (lstrcmpiW(className, L"ZentrioContainer") == 0 && dynamic_cast<TSpinEdit*>(TWnd::FromHandle(child)) == nullptr)
      ExpectTidy(child, where);
  }
}

// Every frame at 96 DPI and at 144 (reached as a move to a monitor of that DPI), in English and in
// the shipped German: each control inside its container, clear of its neighbours, and showing
// its whole text.
TEST_F(TItemsFormTest, EveryFrameFitsTheDialogAndShowsItsWholeTextsAtEachDpiAndLanguage) {
  struct TEnglishAfterwards {
    ~TEnglishAfterwards() { ClearTranslation(); }
  } english;
  for (std::string language : {"en", "de"}) {
    if (language == "de") SetTranslation(ShippedCatalog("de"));
    // Made anew, so that the window and its frames are built in the language.
    Form = std::make_unique<TForm_Items>();
    Form->SetupAddAction();
    ShowModalAndThen(*Form, [&] {
      for (int dpi : {96, 144}) {
        if (Form->Dpi() != dpi) {
          RECT window;
          GetWindowRect(Form->Handle(), &window);
          RECT scaled{window.left, window.top, window.left + MulDiv(window.right - window.left, dpi, Form->Dpi()),
                      window.top + MulDiv(window.bottom - window.top, dpi, Form->Dpi())};
          SendMessageW(Form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&scaled));
        }
        int shot = 0;
        ForEachType([&](const std::string& name) {
          std::string where = name + " at " + IntToStr(dpi) + " DPI in " + language;
          ExpectTidy(Form->Handle(), where);
          ExpectTextsFit(Form->Handle(), where);
          SaveWindowPictureIfAsked(Form->Handle(), "items-" + language + "-" + IntToStr(dpi) + "-" + IntToStr(++shot));
        });
      }
      Form->SetModalResult(mrCancel);
    });
  }
}

// Add or Save, Cancel and every check box, radio button and button of each frame can be reached
// with an access key, and its labels too while a letter of theirs is free; no two shown at once
// share a key.
TEST_F(TItemsFormTest, EveryCaptionHasAnAccessKeyOfItsOwn) {
  Form->SetupAddAction();
  ShowModalAndThen(*Form, [&] {
    ForEachType([&](const std::string& name) {
      std::vector<HWND> controls;
      EnumChildWindows(Form->Handle(), CollectVisibleChild, reinterpret_cast<LPARAM>(&controls));
      std::string used;
      for (HWND control : controls) {
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        bool label = lstrcmpiW(className, WC_STATICW) == 0 && !(GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX);
        std::string text = WindowText(control);
        bool lettered =
            std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
        if (!lettered || !(label || lstrcmpiW(className, WC_BUTTONW) == 0)) continue;
        if (control == Form->Label_NoConfiguration.Handle()) continue;
        char key = AccessKeyOf(text);
        bool free = std::any_of(text.begin(), text.end(), [&](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) &&
                 used.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c)))) == std::string::npos;
        });
        if (label && !key && !free) continue;
        EXPECT_NE(key, 0) << "\"" << text << "\" in " << name;
        EXPECT_EQ(used.find(key), std::string::npos) << "\"" << text << "\" in " << name << " shares its key";
        used += key;
      }
    });
    Form->SetModalResult(mrCancel);
  });
}

TEST_F(TItemsFormTest, DialogTextsGoThroughTheFormTextPaths) {
  SetFormTextTranslator([](std::string_view path, std::string_view) -> std::string {
    if (path == "TFORM_ITEMS.GROUPBOX_CONFIG.CAPTION") return "Einstellungen:";
    if (path == "TFORM_ACTIONSHUTDOWN.CHECKBOX_FORCE.CAPTION") return "Erzwingen";
    return "";
  });
  Form = std::make_unique<TForm_Items>();
  // The window is made, and so translated, by its first setup; a frame when it is first shown.
  Form->SetupAddAction();
  SetFormTextTranslator(nullptr);
  EXPECT_EQ(WindowText(Form->GroupBox_Config.Handle()), "Einstellungen:");
  EXPECT_NE(FindChild(Form->GroupBox_Config.Handle(), L"Button", "&Erzwingen"), nullptr);
}

// For every type: Tab goes from the type list through the frame's controls in reading order and
// ends at the buttons.
TEST_F(TItemsFormTest, TabGoesThroughTheListTheFrameAndTheButtonsInReadingOrder) {
  Form->SetupAddAction();
  ShowModalAndThen(*Form, [&] {
    ForEachType([&](const std::string& name) {
      SCOPED_TRACE(name);
      std::vector<HWND> cycle = ExpectTabOrderFollowsLayout(Form->Handle());
      ASSERT_GE(cycle.size(), 3u);
      EXPECT_EQ(cycle.front(), Form->ListBox_Items.Handle());
      EXPECT_EQ(cycle.end()[-2], Form->BitBtn_Save.Handle());
      EXPECT_EQ(cycle.end()[-1], Form->BitBtn_Cancel.Handle());
    });
    Form->SetModalResult(mrCancel);
  });
}

// The weekly frame's days stand in two columns, Monday to Friday and the weekend: Tab reads each
// column down, so the days come in the order of the week.
TEST_F(TItemsFormTest, TabGoesThroughTheWeekDaysInTheOrderOfTheWeek) {
  Form->SetupAddEvent();
  std::vector<std::string> days;
  ShowModalAndThen(*Form, [&] {
    ClickType("Weekly");
    for (HWND stop : ExpectTabOrderFollowsLayout(Form->Handle())) {
      TWnd* control = TWnd::FromHandle(stop);
      if (control && control->Name().starts_with("CheckBox_")) days.push_back(control->Name().substr(9));
    }
    Form->SetModalResult(mrCancel);
  });
  EXPECT_EQ(days,
            (std::vector<std::string>{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
}

}  // namespace
