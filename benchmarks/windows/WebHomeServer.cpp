// The web interface for scripts/bench-web.sh: the program's own pages (templates, quick actions,
// the presets of a folder) without a login on the loopback address, until it is ended; HTTPS
// with a key and certificate given.
//   WebHomeServer PORT TEMPLATES_FOLDER PRESETS_FOLDER [KEY_FILE CERTIFICATE_FILE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/uSettings.h"
#include "app/uWebInterfaceHost.h"
#include "core/uPlanner.h"
#include "core/uPresets.h"
#include "items/uItemTypes.h"
#include "services/uWin32MessageLoop.win32.h"
#include "web/uWebInterface.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: WebHomeServer PORT TEMPLATES_FOLDER PRESETS_FOLDER [KEY_FILE CERTIFICATE_FILE]\n");
    return 2;
  }
  SetMessageLoop(&Win32MessageLoop());
  CreatePlanner();
  RegisterEventTypes();
  RegisterActionTypes();
  RegisterQuickActions();
  SetPresetsFolder(argv[3]);
  AppSettings.WebInterfaceIP = "127.0.0.1";
  AppSettings.WebInterfacePort = static_cast<uint16_t>(std::atoi(argv[1]));
  WebInterface.SetHost(AppWebInterfaceHost());
  WebInterface.SetTemplatesLocation(argv[2], "*.html");
  if (argc == 6) {
    AppSettings.WebInterfaceHTTPS = true;
    WebInterface.SetCertificateFiles(argv[4], argv[5]);
  }
  WebInterface.Start();
  if (!WebInterface.Active()) return 1;
  std::printf("listening on %u\n", WebInterface.Port());
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
