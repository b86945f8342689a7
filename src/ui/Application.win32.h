// The application object: the GUI thread's message loop with its idle pass and keyboard
// handling, the program's title and the error box for escaped exceptions.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "lib/WinApi.win32.h"

class TForm;
class TActionList;

class TApplication {
public:
  // Once at start-up, before the first window: the common controls, the real message loop with
  // this object's idle and keyboard hooks (SetMessageLoop), the error box for exceptions that
  // reach a window procedure or callback (SetEscapedExceptionHandler) and the message dialogs
  // (SetMessageDialogs). Further calls do nothing.
  void Initialize();

  // Runs the message loop until Terminate; returns the exit code.
  int Run();
  // Handles the messages that are pending now.
  void ProcessMessages();
  // Ends the message loop (and the modal loops inside it).
  void Terminate(int exitCode = 0);
  // The idle pass: the action lists of the visible forms update their actions, then OnIdle.
  void Idle();
  std::function<void()> OnIdle;

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }
  // The program's text direction: every form created afterwards is mirrored and reads right to
  // left while it is set. Decided once at start-up, before the first form.
  bool RightToLeft() const { return FRightToLeft; }
  void SetRightToLeft(bool rightToLeft) { FRightToLeft = rightToLeft; }
  // Closing the main form ends the program.
  TForm* MainForm() const { return FMainForm; }
  void SetMainForm(TForm* form) { FMainForm = form; }
  // Activates the program's last active window (or the main form) and brings it to the front.
  void BringToFront();
  // The program's icon (resource 1), or the system's application icon, at a size in pixels.
  HICON Icon(int size) const;

  // The error box for a failure that no caller took.
  void ShowException(const std::string& message);

  // A hidden window that holds frames while they are out of sight.
  HWND ParkingWindow();

  void RegisterActionList(TActionList* list);
  void UnregisterActionList(TActionList* list);

private:
  bool PreTranslate(MSG& msg);

  bool FInitialized = false;
  std::string FTitle = "Zentrio";
  TForm* FMainForm = nullptr;
  bool FShowingException = false;
  bool FRightToLeft = false;
  HWND FParking = nullptr;
  std::vector<TActionList*> FActionLists;
};

TApplication& Application();
