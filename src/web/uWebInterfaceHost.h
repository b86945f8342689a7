// What the web interface needs from the application it serves: its web settings and a way to
// hand commands to the GUI thread. The application implements it (app/uWebInterfaceHost), so the
// web interface does not depend on the application's own units.
#pragma once
#include <cstdint>
#include <string>

// The keys Username, Password and AllowCmdExec of [WebInterface].
struct TWebInterfaceAccess {
  std::string Username;
  std::string Password;  // MD5 digest in upper-case hexadecimal, empty = no password
  bool AllowCmdExec = false;
};

// Where and how the server listens: the keys Enabled, HTTPS, IP and Port of [WebInterface].
struct TWebInterfaceListen {
  bool Enabled = false;
  bool HTTPS = false;
  std::string IP;
  uint16_t Port = 0;
};

// The commands that must run on the GUI thread.
enum class TWebCommand : uint8_t { RunQuickAction, StartPreset, CloseApplication };

class IWebInterfaceHost {
public:
  virtual ~IWebInterfaceHost() = default;
  // A consistent copy of what the Options dialog last saved; any thread.
  virtual TWebInterfaceAccess Access() = 0;
  // On the GUI thread (read at each start).
  virtual TWebInterfaceListen Listen() = 0;
  // Hands the command and its text (the quick action's ID or the preset's name, exactly as the
  // request gave them; empty for closing) to the GUI thread and returns at once; any thread.
  virtual void Post(TWebCommand command, const std::string& text) = 0;
};
