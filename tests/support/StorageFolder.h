// Makes a folder of the test's own the program's storage folder.
#pragma once
#include <string>

// The folder must end with the platform's path delimiter; no redirect file is read.
void UseStorageFolder(const std::string& folder);
