// What Zentrio's main window shows, built with plain Win32 calls and nothing else: the floor that
// the benchmarks measure Zentrio's launch and memory against. A menu bar with the five menus, two
// tool bars over one list of the program's 13 icons, two report lists with three columns, the
// logic drop-down with its label, the Start button and a three-part status bar, in a window of the
// main window's client size; the tray icon is added once the window has painted, as Zentrio does.
// Once a second it updates one status text and one list cell, which is what monitoring shows.
#include <initializer_list>

#include "lib/WinApi.win32.h"
// After windows.h, which they need.
#include <commctrl.h>
#include <shellapi.h>

namespace {

constexpr UINT kMsgAddTrayIcon = WM_APP + 1;
constexpr UINT kMsgTray = WM_APP + 2;
// The order matters: code below names an icon by its position here, not by its resource number.
// Position 4 is resource 12, for example, and position 9 is resource 17.
constexpr int kIconResources[] = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr int kClientWidth = 500, kClientHeight = 400;

// The state of the one window. CreateControls fills the handles during WM_CREATE, before Layout
// and Tick use them.
struct TWindow {
  HWND Events, Actions, ItemBar, ActionBar, Label, Logic, Start, Status;
  HFONT Font;
  bool TrayAdded = false;
  int Ticks = 0;
} g;

// Appends a drop-down menu to the bar, which then owns it and destroys it with itself. An item
// starting with "-" becomes a separator and uses up no ID: in the File menu New Instance is 101
// and Add Event, after the separator, 102. IDs start at 100 in each menu, so an ID alone does not
// tell the menu.
HMENU Menu(HMENU bar, const wchar_t* caption, std::initializer_list<const wchar_t*> items) {
  HMENU menu = CreatePopupMenu();
  UINT id = 100;
  for (const wchar_t* item : items) {
    if (item[0] == L'-') AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    else AppendMenuW(menu, MF_STRING, id++, item);
  }
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), caption);
  return menu;
}

HMENU MenuBar() {
  HMENU bar = CreateMenu();
  Menu(bar, L"&File",
       {L"New Project\tCtrl+N", L"New Instance\tCtrl+Shift+N", L"-", L"Add Event", L"Add Action", L"-",
        L"Export to Clipboard", L"-", L"Exit"});
  Menu(bar, L"&Options",
       {L"Settings\tF4", L"-", L"Start\tF5", L"Stop\tF6", L"Now\tF7", L"-", L"Open Web Interface", L"-",
        L"Create Links to Actions", L"Create Links to Presets"});
  Menu(bar, L"&Presets", {L"Load", L"-", L"Save", L"Save As", L"-", L"Browse...", L"Import...", L"Rescan"});
  Menu(bar, L"&Language", {L"English"});
  Menu(bar, L"&Help", {L"Help (online)", L"Forum (online)", L"-", L"Version History", L"Copyrights", L"-", L"About"});
  return bar;
}

// Builds the image list that both tool bars share and the Start button takes its icon from; it has
// to outlive the bars, which only refer to it.
HIMAGELIST Icons() {
  int size = GetSystemMetrics(SM_CXSMICON);
  HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 13, 4);
  for (int resource : kIconResources) {
    auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_ICON, size, size, 0));
    ImageList_AddIcon(list, icon);
    // The list holds its own copy of the image, so the loaded icon can go.
    DestroyIcon(icon);
  }
  return list;
}

// Creates a control at a placeholder size; Layout gives it its real place on WM_SIZE. g.Font must
// exist before the first call, as the font is set here.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle = 0) {
  HWND child = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(g.Font), FALSE);
  return child;
}

HWND ToolBar(HWND parent, HIMAGELIST icons, std::initializer_list<int> images) {
  // CCS_NOPARENTALIGN and CCS_NORESIZE keep the bar from placing and sizing itself along the
  // parent's edge, which would undo Layout's work.
  HWND bar = Child(parent, TOOLBARCLASSNAMEW, L"",
                   TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER);
  // The control must know the structure's size before any button is added.
  SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(icons));
  int id = 1;
  for (int image : images) {
    TBBUTTON button{};
    button.iBitmap = image;
    button.idCommand = id++;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    SendMessageW(bar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
  }
  return bar;
}

HWND List(HWND parent, const wchar_t* first) {
  HWND list = Child(parent, WC_LISTVIEWW, L"",
                    WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, WS_EX_CLIENTEDGE);
  // The mask of 0 applies the whole style value. Double buffering keeps the cell that changes
  // every second from flickering.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  const wchar_t* captions[] = {first, L"Details", L"Status"};
  const int widths[] = {100, 200, 170};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // The structure's text pointer is not const because it also serves for reading columns back;
    // inserting only reads the text.
    column.pszText = const_cast<wchar_t*>(captions[i]);
    column.cx = widths[i];
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  return list;
}

// The order counts: the font comes before the first Child call, and the image list before the tool
// bars and the Start button's icon.
void CreateControls(HWND window) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  g.Font = CreateFontIndirectW(&metrics.lfMessageFont);
  HIMAGELIST icons = Icons();
  g.ItemBar = ToolBar(window, icons, {9, 10, 11, 12, 4});
  g.Label = Child(window, L"STATIC", L"Logic:", SS_LEFT);
  g.Logic = Child(window, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
  for (const wchar_t* logic : {L"OR", L"AND"}) SendMessageW(g.Logic, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(logic));
  SendMessageW(g.Logic, CB_SETCURSEL, 0, 0);
  g.Start = Child(window, WC_BUTTONW, L"Start", WS_TABSTOP | BS_PUSHBUTTON);
  SendMessageW(g.Start, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(ImageList_GetIcon(icons, 6, ILD_NORMAL)));
  g.Events = List(window, L"Event");
  g.ActionBar = ToolBar(window, icons, {9, 10, 11, 12});
  g.Actions = List(window, L"Action");
  g.Status = Child(window, STATUSCLASSNAMEW, L"", CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | SBARS_SIZEGRIP);
  // These are right edges, not widths: two parts of 25 pixels, then one from 50 to the window's
  // edge, which -1 stands for. Tick writes into that last part.
  const int parts[] = {25, 50, -1};
  SendMessageW(g.Status, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
  SendMessageW(g.Status, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(L"Ready"));
  LVITEMW row{};
  row.mask = LVIF_TEXT;
  row.pszText = const_cast<wchar_t*>(L"Countdown");
  // Tick sets the text of a cell in row 0, so this row has to exist first.
  SendMessageW(g.Events, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
}

// Stacks the controls from top to bottom and shares what is left between the two lists. At a
// client height of 400 each list gets (400 - 30 - 22 - 26 - 10) / 2 = 156: events from 30 to 186,
// the action bar from 196, actions from 222 to 378, where the status bar begins. An odd height
// leaves one pixel free above the status bar.
void Layout(int width, int height) {
  const int bar = 26, status = 22, top = 30, gap = 10;
  MoveWindow(g.ItemBar, 4, 2, 130, bar, TRUE);
  MoveWindow(g.Label, 140, 8, 40, 16, TRUE);
  // The height of 200 includes the opened list; the closed box takes its height from the font.
  MoveWindow(g.Logic, 184, 4, 80, 200, TRUE);
  MoveWindow(g.Start, width - 84, 2, 80, bar, TRUE);
  int half = (height - top - status - bar - gap) / 2;
  MoveWindow(g.Events, 0, top, width, half, TRUE);
  MoveWindow(g.ActionBar, 0, top + half + gap, width, bar, TRUE);
  MoveWindow(g.Actions, 0, top + half + gap + bar, width, half, TRUE);
  MoveWindow(g.Status, 0, height - status, width, status, TRUE);
}

// The window and uID together identify the icon to the shell, so adding and deleting must use the
// same pair. Each call loads a new icon, which the caller has to destroy.
NOTIFYICONDATAW TrayData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = 1;
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  data.uCallbackMessage = kMsgTray;
  data.hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  lstrcpyW(data.szTip, L"Plain main window");
  return data;
}

// The shell's library is loaded when the tray icon is added, as Zentrio does, not at start.
void NotifyTray(HWND window, DWORD message) {
  using TNotify = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
  // The library is not freed, so it stays loaded after the first call.
  HMODULE shell = LoadLibraryW(L"shell32.dll");
  auto notify =
      shell ? reinterpret_cast<TNotify>(reinterpret_cast<void*>(GetProcAddress(shell, "Shell_NotifyIconW"))) : nullptr;
  // Without the library or the function the window simply runs without a tray icon.
  if (!notify) return;
  NOTIFYICONDATAW data = TrayData(window);
  notify(message, &data);
  DestroyIcon(data.hIcon);
}

// Counts calls, not elapsed time: the first one shows 3599, and seconds in which the window is
// hidden do not count. Both controls copy the text before SendMessageW returns, so a local buffer
// is enough.
void Tick() {
  wchar_t text[64];
  wsprintfW(text, L"Time left: %d", 3600 - ++g.Ticks);
  SendMessageW(g.Status, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(text));
  LVITEMW cell{};
  cell.iSubItem = 2;
  cell.pszText = text;
  SendMessageW(g.Events, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&cell));
}

LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      CreateControls(window);
      SetTimer(window, 1, 1000, nullptr);
      // Posted, so that it is handled by the message loop, after wWinMain has called ShowWindow.
      PostMessageW(window, kMsgAddTrayIcon, 0, 0);
      return 0;
    case kMsgAddTrayIcon:
      // Posted messages come before paint: the window paints first.
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      NotifyTray(window, NIM_ADD);
      g.TrayAdded = true;
      return 0;
    case WM_TIMER:
      // A minimized window still counts as visible here; only a hidden one skips the update.
      if (IsWindowVisible(window)) Tick();
      return 0;
    case WM_SIZE:
      Layout(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_DESTROY:
      // The icon is removed while the window that identifies it still exists. The flag skips this
      // if the window is destroyed before the posted message was handled.
      if (g.TrayAdded) NotifyTray(window, NIM_DELETE);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  // Must come before CreateWindowExW, which sends WM_CREATE and so creates the controls before it
  // returns.
  InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{sizeof windowClass};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  // A system colour given in place of a brush needs 1 added, so that colour 0 differs from no
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PlainMainWindow";
  RegisterClassExW(&windowClass);
  HMENU menu = MenuBar();
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Grows the client size by the borders, caption and a one-line menu bar. Left and top become
  // negative, so the outer size is the difference of the edges.
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, TRUE, 0);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Plain main window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr, menu,
                                instance, nullptr);
  ShowWindow(window, show);
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error; the comparison ends the loop on both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
