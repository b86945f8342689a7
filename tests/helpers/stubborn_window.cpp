// A program for the tests: shows a top-level window (see TestWindow.h) that ignores WM_CLOSE, so
// only quitting its thread or killing the process ends it.
#include "TestWindow.h"

int main() { return test_window::Run(false); }
