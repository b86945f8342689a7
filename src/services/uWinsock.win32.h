// Winsock for the length of one call: each network routine starts and cleans up its own use.
#pragma once
#include "lib/WinApi.win32.h"
// after windows.h
#include <winsock2.h>
#include <ws2tcpip.h>

class TWinsockSession {
public:
  TWinsockSession() {
    WSADATA data;
    FStarted = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~TWinsockSession() {
    if (FStarted) WSACleanup();
  }
  TWinsockSession(const TWinsockSession&) = delete;
  TWinsockSession& operator=(const TWinsockSession&) = delete;
  bool Started() const { return FStarted; }

private:
  bool FStarted = false;
};
