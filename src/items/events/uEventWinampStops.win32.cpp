#include "items/events/uEventWinampStops.h"

#include "lib/WinApi.win32.h"

namespace {

constexpr wchar_t kPlayerWindowClass[] = L"Winamp v1.x";
// The player's own message number and the query it answers with its play status.
constexpr UINT kPlayerMessage = WM_USER;
constexpr LPARAM kPlayStatusQuery = 104;

}  // namespace

TWinampStatus QueryWinampStatus(uint32_t timeoutMs) {
  HWND player = FindWindowW(kPlayerWindowClass, nullptr);
  if (!player) return {};
  // Not SendMessage: a player that stopped answering would hold the GUI thread for good. A
  // window that Windows already takes as hung is not waited for at all.
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(player, kPlayerMessage, 0, kPlayStatusQuery, SMTO_NORMAL | SMTO_ABORTIFHUNG, timeoutMs,
                           &answer))
    return {TWinampStatus::TReply::NoAnswer, 0};
  return {TWinampStatus::TReply::Answered, static_cast<intptr_t>(answer)};
}
