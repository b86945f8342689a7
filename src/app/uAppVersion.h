// The program's version as the user reads it, and the date of its release.
#pragma once
#include <string>

#include "lib/uTypes.h"
#include "services/uVersionInfo.h"

// Major "." minor, then "." release when release or build is not 0, then "." build and " Beta"
// when build is not 0: 2.3.0.0 reads "2.3", 2.3.1.0 "2.3.1", 2.3.0.5 "2.3.0.5 Beta".
std::string FormatVersionText(const TFileVersion& version);
// The release date, fixed when the program is built.
TDateTime GetReleaseDate();
// A date as "YYYY-MM-DD".
std::string FormatReleaseDate(TDateTime date);

#ifdef _WIN32
// The text of the running program's file version, read once.
std::string GetVersionText();
#endif
