#include "app/uAppCommunicator.win32.h"

#include "lib/Utf8.h"
#include "services/uMessageLoop.h"

TAppCommunicator AppCommunicator;

namespace {

// Marks our texts among the WM_COPYDATA that any program may send to the window.
constexpr ULONG_PTR kTextMark = 0x5A54584D;
// Longer texts are refused: the channel carries short requests only.
constexpr DWORD kMaxTextBytes = 64 * 1024;
// Texts beyond these are refused too, so that a program on the desktop cannot fill the master.
constexpr size_t kMaxQueuedTexts = 16;
constexpr UINT kDeliverMessage = WM_APP + 0x1F0;
constexpr UINT kSendTimeoutMs = 10000;
constexpr int kFindAttempts = 40;
constexpr DWORD kFindPauseMs = 50;

std::wstring ChannelName(const std::string& serverID, bool global) {
  std::string name = global ? serverID : serverID + "." + std::to_string(GetCurrentProcessId());
  return Widen(name);
}

// Kernel object names may hold any character but a backslash.
std::wstring MutexName(const std::wstring& channel) {
  std::wstring name = L"Local\\";
  for (wchar_t c : channel) name += c == L'\\' ? L'/' : c;
  return name;
}

}  // namespace

void TAppCommunicator::Close() {
  if (FWindow) {
    DestroyWindow(FWindow);
    UnregisterClassW(FChannelName.c_str(), GetModuleHandleW(nullptr));
  }
  if (FOwnership) CloseHandle(FOwnership);
  FWindow = nullptr;
  FOwnership = nullptr;
  FIsMaster = false;
  FQueue.clear();
}

void TAppCommunicator::Init(const std::string& serverID, bool global) {
  Close();
  FServerID = serverID;
  FChannelName = ChannelName(serverID, global);
  // The mutex decides who owns the channel, so two programs started at once never both become
  // master; the window is how a client finds the master.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(FChannelName).c_str());
  if (!mutex) throw Exception("Unable to open the instance channel: " + SysErrorMessage(GetLastError()));
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    // A client holds no handle, so the name dies with the master.
    CloseHandle(mutex);
    return;
  }
  FOwnership = mutex;
  FIsMaster = true;
  WNDCLASSEXW windowClass{sizeof windowClass};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = FChannelName.c_str();
  RegisterClassExW(&windowClass);
  FWindow = CreateWindowExW(WS_EX_TOOLWINDOW, FChannelName.c_str(), FChannelName.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  if (!FWindow) {
    std::string error = SysErrorMessage(GetLastError());
    Close();
    throw Exception("Unable to open the instance channel: " + error);
  }
}

bool TAppCommunicator::SendMessage(const std::string& text) {
  if (FIsMaster) throw Exception("Master communicator cannot send messages.");
  if (FChannelName.empty()) return false;
  // The master makes its window right after it takes the channel: wait for it a little.
  HWND master = nullptr;
  for (int attempt = 0; attempt < kFindAttempts && !master; ++attempt) {
    master = FindWindowW(FChannelName.c_str(), nullptr);
    if (!master) Sleep(kFindPauseMs);
  }
  if (!master) return false;
  DWORD masterProcess = 0;
  GetWindowThreadProcessId(master, &masterProcess);
  // The master is to come to the front, which Windows allows only with our consent.
  AllowSetForegroundWindow(masterProcess);
  COPYDATASTRUCT data{kTextMark, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(master, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kSendTimeoutMs,
                             &answer) != 0 &&
         answer == TRUE;
}

void TAppCommunicator::ProcessMessages() {
  // Taken off the queue before the handler runs: it may open a dialog whose loop comes back here.
  while (FIsMaster && OnMessage && !FQueue.empty()) {
    std::string text = std::move(FQueue.front());
    FQueue.pop_front();
    OnMessage(text);
  }
}

LRESULT CALLBACK TAppCommunicator::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TAppCommunicator*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message == WM_COPYDATA) {
    // The sender's memory is ours only during this call: the text is copied.
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data || data->dwData != kTextMark || data->cbData > kMaxTextBytes || (data->cbData && !data->lpData) ||
        self->FQueue.size() >= kMaxQueuedTexts)
      return FALSE;
    try {
      self->FQueue.emplace_back(static_cast<const char*>(data->lpData), data->cbData);
    } catch (...) { return FALSE; }
    // Delivered later from the loop: the sender waits for this answer, not for the handler. A text
    // that no message will deliver is refused, not left waiting.
    if (!PostMessageW(window, kDeliverMessage, 0, 0)) {
      self->FQueue.pop_back();
      return FALSE;
    }
    return TRUE;
  }
  if (self && message == kDeliverMessage) {
    try {
      self->ProcessMessages();
    } catch (...) { HandleEscapedException(); }
    return 0;
  }
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return DefWindowProcW(window, message, wParam, lParam);
}
