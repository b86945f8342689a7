// Forms: top-level windows that hold controls, shown plainly or modally, and frames: child forms
// that can move from one host to another.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "lib/Dialogs.h"
#include "ui/ShortCuts.h"
#include "ui/Wnd.win32.h"

class TActionList;
class TMainMenu;

enum class TBorderStyle { Sizeable, Dialog };
enum class TFormPosition { Designed, ScreenCenter, OwnerCenter };
enum class TCloseAction { None, Hide, Minimize };
enum class TWindowState { Normal, Minimized, Maximized };

class TForm : public TWnd {
public:
  struct TCreateArgs {
    std::string Name;     // the form's class name ("TForm_Message"): it begins its texts' paths
    std::string Caption;  // designed
    int ClientWidth = 0;  // designed pixels; 0: the layout's ideal size
    int ClientHeight = 0;
    TBorderStyle Border = TBorderStyle::Sizeable;
    bool MinimizeBox = true;
    bool MaximizeBox = true;
    TFormPosition Position = TFormPosition::ScreenCenter;
    bool ShowInTaskBar = false;  // a button of its own on the task bar, and no owner window
    bool TopMost = false;
    bool RightToLeft = false;  // mirrored layout and right-to-left reading
  };
  ~TForm() override;
  void Create(const TCreateArgs& args);

  // Gives the form its designed size and first position now, as its first Show would; bounds
  // set afterwards are kept by that Show (a restored placement).
  void EnsurePlaced();
  // A placed form whose layout has come to need more room than it has (a frame shown in it)
  // grows to it, staying on its monitor's work area, and its minimum width grows with it.
  void GrowToLayout();
  // Shows the form; OnShow runs once it is visible.
  void Show();
  void Hide();
  // The end of the program's main form on the screen: it is marked hidden without the window
  // system's hide, which Wine, for a window that expects a window manager and finds none, holds
  // for two seconds with the window frozen in view, and the windows beneath paint over it. It is
  // destroyed later, without a hide.
  void LeaveScreen();
  // Shows the form with every other window of the program disabled and returns its modal
  // result once a button or SetModalResult gives one (mrCancel when the loop ends on WM_QUIT).
  int ShowModal();
  bool Modal() const { return FModal; }
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int result);
  // As the caption's close button: OnClose decides; a modal form ends with mrCancel.
  void Close();

  bool RightToLeft() const { return FRightToLeft; }
  void SetTopMost(bool topMost);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  // Designed client sizes the user cannot go below or above (0: no limit).
  void SetMinClientSize(int width, int height);
  void SetMaxClientSize(int width, int height);
  void SetDefaultButton(TWnd* button);
  void SetCancelButton(TWnd* button);
  TWnd* DefaultButton() const { return FDefaultButton; }
  TWnd* CancelButton() const { return FCancelButton; }
  // The control that gets the focus when the form is shown or activated.
  void SetActiveControl(TWnd* control);
  void SetMenu(TMainMenu* menu);
  TMainMenu* Menu() const { return FMenu; }
  void SetAcceptFiles(bool accept);

  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void(TCloseAction& action)> OnClose;
  std::function<void()> OnResize;
  std::function<void()> OnWindowStateChange;
  // Sees every key pressed in the form before its controls do; true when it took the key.
  std::function<bool(TShortCut key)> OnKeyDown;
  std::function<void(const std::vector<std::string>& files)> OnDropFiles;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  friend class TApplication;
  friend class TActionList;
  bool PreTranslateKey(MSG& msg);
  bool ExecuteShortCut(TShortCut shortCut, HWND focus);
  bool DialogKey(MSG& msg, UINT key);
  void PlaceFirstTime();
  void FocusFirstControl();
  TSize LimitSize(int designedWidth, int designedHeight);

  bool FPlaced = false;
  bool FModal = false;
  int FModalResult = mrNone;
  bool FShowInTaskBar = false;
  bool FRightToLeft = false;
  TFormPosition FPosition = TFormPosition::ScreenCenter;
  int FClientWidth = 0, FClientHeight = 0;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
  TWnd* FDefaultButton = nullptr;
  TWnd* FCancelButton = nullptr;
  TWnd* FActiveControl = nullptr;
  HWND FLastFocus = nullptr;
  TMainMenu* FMenu = nullptr;
  std::vector<TActionList*> FActionLists;
  TWindowState FWindowState = TWindowState::Normal;
  bool FReportState = true;
};

// A child form that is built once and shown inside one host after another: out of sight while
// it has none. Its name begins the paths of its texts, as a form's does.
class TFrame : public TWnd {
public:
  struct TCreateArgs {
    std::string Name;  // the frame's class name ("TForm_EventCountdown")
    int Width = 0;     // designed pixels
    int Height = 0;
  };
  void Create(const TCreateArgs& args);
  // Moves the frame into the host, filling its content area (nullptr: out of sight).
  void SetHost(TWnd* host);
  TWnd* Host() const { return Parent(); }
};

// The bounds moved into the work area of the monitor they mostly lie on, and cut to its size
// where they are larger: a stored or scaled placement never leaves a window's edge out of reach.
TRect FitIntoWorkArea(const TRect& bounds);

// The top-level form a window belongs to, or nullptr.
TForm* ParentForm(TWnd* window);

// The input that ends a modal form is the form's: the rest of the closing key (its repeats, its
// character, its release) is dropped, and a double-click whose first click closed the form reaches
// the window beneath as a single click. The application calls this for every message it takes
// from the queue; true: the message is dropped. GUI thread only.
bool FilterModalClosingInput(MSG& msg);
