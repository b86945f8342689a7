#include "ui/Application.win32.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <map>

#include "lib/Dialogs.h"
#include "lib/Utf8.h"
#include "services/uWin32MessageLoop.win32.h"
#include "ui/Actions.win32.h"
#include "ui/Forms.win32.h"
#include "ui/MessageDialog.win32.h"

TApplication& Application() {
  static TApplication application;
  return application;
}

void TApplication::Initialize() {
  if (FInitialized) return;
  FInitialized = true;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
  InitCommonControlsEx(&controls);
  TWin32MessageLoop& loop = Win32MessageLoop();
  SetMessageLoop(&loop);
  loop.OnIdle = [this] { Idle(); };
  loop.PreTranslate = [this](MSG& msg) { return PreTranslate(msg); };
  SetEscapedExceptionHandler([this](const std::string& message) { ShowException(message); });
  SetMessageDialogs(&Win32MessageDialogs());
}

int TApplication::Run() { return Win32MessageLoop().Run(); }

void TApplication::ProcessMessages() { Win32MessageLoop().ProcessMessages(); }

// The quit message goes to the queue of the calling thread, so this must be called on the GUI
// thread.
void TApplication::Terminate(int exitCode) { PostQuitMessage(exitCode); }

void TApplication::Idle() {
  // A copy: an update may create or free forms and their lists.
  std::vector<TActionList*> lists = FActionLists;
  for (TActionList* list : lists) {
    // An earlier update may have destroyed this list. Only the pointer is compared with the
    // current registrations before anything is read through it.
    if (std::find(FActionLists.begin(), FActionLists.end(), list) == FActionLists.end()) continue;
    TForm* owner = list->Owner();
    // A list without an owner form is updated on every pass.
    if (!owner || IsWindowVisible(owner->Handle())) list->Update();
  }
  // A copy: the handler may replace itself.
  std::function<void()> idle = OnIdle;
  if (idle) idle();
}

bool TApplication::PreTranslate(MSG& msg) {
  if (FilterModalClosingInput(msg)) return true;
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
  // The key belongs to the top-level window above the focused control; when that is not a TForm,
  // the key takes its normal way.
  TForm* form = dynamic_cast<TForm*>(TWnd::FromHandle(GetAncestor(msg.hwnd, GA_ROOT)));
  if (!form) return false;
  try {
    return form->PreTranslateKey(msg);
  } catch (...) {
    // The exception stops here instead of passing through the message loop, and the key counts as
    // handled.
    HandleEscapedException();
    return true;
  }
}

void TApplication::BringToFront() {
  HWND window = FMainForm ? FMainForm->Handle() : nullptr;
  if (!window) return;
  // With a dialog open over the main form, the dialog is the window to activate.
  HWND popup = GetLastActivePopup(window);
  if (popup && IsWindowVisible(popup)) window = popup;
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

HICON TApplication::Icon(int size) const {
  // Icons are kept per size for the life of the program and shared by all callers, who must not
  // destroy them. The system's fallback icon is cached in the same way.
  static std::map<int, HICON> icons;
  HICON& icon = icons[size];
  if (!icon)
    icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
  if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
  return icon;
}

void TApplication::ShowException(const std::string& message) {
  // A failure inside the error box itself is not shown again in a box of its own.
  if (FShowingException) {
    std::fprintf(stderr, "%s\n", message.c_str());
    OutputDebugStringW(Widen(message).c_str());
    return;
  }
  FShowingException = true;
  try {
    MessageDlg(message, TMsgDlgType::mtError, mbOK);
  } catch (...) { std::fprintf(stderr, "%s\n", message.c_str()); }
  FShowingException = false;
}

// Created on first use and kept afterwards. Without WS_VISIBLE it never shows by itself, and its
// children stay out of sight with it.
HWND TApplication::ParkingWindow() {
  if (!FParking)
    FParking = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  return FParking;
}

void TApplication::RegisterActionList(TActionList* list) { FActionLists.push_back(list); }

void TApplication::UnregisterActionList(TActionList* list) {
  FActionLists.erase(std::remove(FActionLists.begin(), FActionLists.end(), list), FActionLists.end());
}
