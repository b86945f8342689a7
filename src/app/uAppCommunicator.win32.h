// The single-instance channel: the first instance of the program owns a channel of a given name,
// and later instances find it by that name and send it a text. The owner (the master) keeps a
// hidden top-level window whose class is named after the channel; a client copies its text to
// that window with WM_COPYDATA. Texts reach OnMessage on the GUI thread, in the order they came,
// from a message the window posts to itself.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"

constexpr char AppCommunicatorID[] = "qalvo/Zentrio/{EEC56D33-3932-4075-95FC-76D4B20EC972}";

class TAppCommunicator {
public:
  TAppCommunicator() = default;
  ~TAppCommunicator() { Close(); }
  TAppCommunicator(const TAppCommunicator&) = delete;
  TAppCommunicator& operator=(const TAppCommunicator&) = delete;

  // Opens the channel: master when no process of this desktop session owns it, else a client.
  // Global false makes the name this process's own. A second call closes the previous channel.
  // Raises Exception when the channel cannot be opened.
  void Init(const std::string& serverID, bool global);
  bool IsMaster() const { return FIsMaster; }
  // A client's text to the master; false when no master window answered in time or the master
  // refused it (longer than 64 KiB, or 16 texts wait there already). A master raises Exception
  // "Master communicator cannot send messages.".
  bool SendMessage(const std::string& text);
  // Hands the queued texts to OnMessage, in order; with no OnMessage they stay queued.
  void ProcessMessages();

  std::function<void(const std::string& text)> OnMessage;

private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Close();

  bool FIsMaster = false;
  std::string FServerID;
  std::wstring FChannelName;
  HANDLE FOwnership = nullptr;  // the master's named mutex: held while it lives
  HWND FWindow = nullptr;
  std::deque<std::string> FQueue;
};

extern TAppCommunicator AppCommunicator;
