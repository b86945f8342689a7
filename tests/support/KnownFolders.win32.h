// The shell's known folders, read for tests through another shell function than the program uses.
#pragma once
#include <string>

#include "lib/WinApi.win32.h"
// The shell's folder identifiers, after the base headers.
#include <knownfolders.h>

// The folder without a trailing backslash, or empty.
std::string KnownFolderPath(const GUID& id);
