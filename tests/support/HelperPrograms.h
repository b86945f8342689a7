// The small programs that the Windows tests start (tests/helpers).
#pragma once
#include <string>

// The Windows path of the helper program Name (without ".exe"), from ZENTRIO_TEST_HELPERS.
std::string HelperProgramPath(const std::string& name);
// The Windows path of the program itself, from ZENTRIO_PROGRAM.
std::string ProgramPath();
