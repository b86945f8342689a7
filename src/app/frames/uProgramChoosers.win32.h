// The command and working-directory boxes of the frames that run a program: the program and
// folder choosers and a dropped name.
#pragma once
#include <string>
#include <vector>

#include "ui/StdCtrls.win32.h"

// An open-file dialog (no start name) for executables; the chosen name, in double quotes,
// replaces the command.
void SelectProgramInto(TWnd& owner, TEdit& command);
// The folder prompt with its default title; the chosen folder replaces the box's text.
void SelectWorkingDirectoryInto(TWnd& owner, TEdit& workingDirectory);
// The first name, in double quotes, becomes the command (also a folder's); an empty working
// directory gets the name itself when it is a folder, else the name's folder part with its
// delimiter.
void DropProgram(const std::vector<std::string>& fileNames, TEdit& command, TEdit& workingDirectory);
