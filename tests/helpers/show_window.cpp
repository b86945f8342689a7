// A program for the tests: shows a top-level window with the title given on its command line
// (see TestWindow.h for the options); WM_CLOSE closes it and ends the program.
#include "TestWindow.h"

int main() { return test_window::Run(true); }
