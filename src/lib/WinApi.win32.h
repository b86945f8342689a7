// The one way Windows code includes the Windows headers. The build defines UNICODE,
// WIN32_LEAN_AND_MEAN, NOMINMAX and the Windows 7 floor (_WIN32_WINNT 0x0601).
#pragma once
#include <windows.h>

// Names the program uses for its own operations.
#undef PostMessage
#undef SendMessage
#undef GetMessage
#undef CreateWindow
#undef MessageBox
#undef GetObject
#undef LoadString
#undef DrawText
#undef GetUserName
#undef ExpandEnvironmentStrings
#undef GetCurrentDirectory
#undef CopyFile
#undef DeleteFile
#undef MoveFile
#undef FindWindow
#undef GetClassName
