// The application's side of the web interface: its settings and the main window's command queue.
#pragma once
#include "web/uWebInterfaceHost.h"

IWebInterfaceHost& AppWebInterfaceHost();
