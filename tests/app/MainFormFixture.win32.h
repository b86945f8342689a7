// The real main window on the real message loop, with the program's item types, a storage folder
// of its own, a tray shell that records what reaches it and fakes for the message boxes and the
// power calls. The settings are put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ItemsForm.win32.h"
#include "app/MainForm.win32.h"
#include "app/uSettings.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "items/events/uEventCountdown.h"
#include "items/uItemTypes.h"
#include "lib/Utf8.h"
#include "support/DefaultAppSettings.h"
#include "support/FakeDialogs.h"
#include "support/FakeSystemPower.h"
#include "support/StorageFolder.h"
#include "support/TempFolder.h"
#include "support/Win32TestLoop.win32.h"
#include "ui/UiTestSupport.win32.h"

class TRecordingTrayShell : public ITrayShell {
public:
  bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) override {
    if (message == NIM_ADD) ++Added;
    if (message == NIM_MODIFY && (data.uFlags & NIF_INFO)) Balloons.push_back(Narrow(data.szInfo));
    return true;
  }
  int Added = 0;
  std::vector<std::string> Balloons;
};

class MainFormTest : public testing::Test {
protected:
  MainFormTest() {
    Application().Initialize();
    UseStorageFolder(Storage.Path());
    CreatePlanner();
    RegisterEventTypes();
    RegisterActionTypes();
  }
  ~MainFormTest() override {
    Form.reset();
    Items.reset();
    FreePlanner();
    DropQuitRequest();
  }

  TForm_Main& CreateForm() {
    if (!Items) Items = std::make_unique<TForm_Items>();
    Form = std::make_unique<TForm_Main>(*Items, Tray);
    Form->CompleteLaunch();
    return *Form;
  }

  // Acts in the items dialog once its modal loop has settled.
  void InItemsDialog(std::function<void()> act) {
    Application().OnIdle = [this, act] {
      if (!IsWindowVisible(Items->Handle())) return;
      Application().OnIdle = nullptr;
      act();
    };
  }

  // A key pressed in a window (with Ctrl held when asked), handled at once.
  static void PressKey(HWND window, UINT key, bool ctrl = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    PostKey(key, window);
    MessageLoop().ProcessMessages();
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
  }

  // Closing the main window or the exit command ends the program's loop; the tests' loop goes on.
  static bool DropQuitRequest() {
    MSG quit;
    return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  }

  // A menu command as the user gives it: the menu opens, then sends the item's command.
  void Command(TMenuItem& item) {
    SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.Parent()->SubMenu()), 0);
    SendMessageW(Form->Handle(), WM_COMMAND, MAKEWPARAM(item.Id(), 0), 0);
  }

  static std::unique_ptr<TZeEventObject> Countdown(int seconds) {
    auto countdown = TZeEventObject::Create<TZeEventCountdown>();
    countdown->SetConfig({.Time = seconds});
    return countdown;
  }
  static std::unique_ptr<TZeActionObject> ActionOf(const std::string& id, const std::string& settings = "") {
    std::unique_ptr<TZeActionObject> action = CreateActionByID(id);
    if (!settings.empty()) action->SetSettingsString(settings);
    return action;
  }

  // The main window's items: one countdown of the seconds, and with it a lock action.
  void SetCountdown(int seconds) {
    TZeEvents events;
    events.push_back(Countdown(seconds));
    Form->SetEvents(events);
  }
  void SetCountdownAndLock(int seconds) {
    SetCountdown(seconds);
    TZeActions actions;
    actions.push_back(ActionOf("Lock"));
    Form->SetActions(actions);
  }

  // The rows as the list shows them: the cells of each row joined by "|", rows by "/".
  static std::string Rows(const TListView& list) {
    std::string rows;
    int count = static_cast<int>(SendMessageW(list.Handle(), LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      rows += i ? "/" : "";
      for (int column = 0; column < list.ColumnCount(); ++column)
        rows += (column ? "|" : "") + ListText(list.Handle(), i, column);
    }
    return rows;
  }
  std::string Status() const { return StatusBarText(Form->StatusBar.Handle(), 2); }

  TDefaultAppSettings Settings;
  TTempFolder Storage;
  TFakeDialogs Dialogs;
  TFakeSystemPower Power;
  TRecordingTrayShell Tray;
  std::unique_ptr<TForm_Items> Items;
  std::unique_ptr<TForm_Main> Form;
};
