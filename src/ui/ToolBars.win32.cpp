#include "ui/ToolBars.win32.h"

#include <utility>

#include "lib/Utf8.h"
#include "ui/FormTexts.h"
#include "ui/ImageLists.win32.h"

// The callbacks hold this bar and the button by reference, so they are taken back before either
// goes; an action from outside may live longer than the bar.
TToolBar::~TToolBar() {
  for (auto& button : FButtons)
    if (button->Action) button->Action->RemoveClient(button->Client);
}

void TToolBar::Create(const TCreateArgs& args) {
  FImages = args.Images;
  FShowCaptions = args.ShowCaptions;
  CreateHandle({.Parent = args.Parent,
                .ClassName = TOOLBARCLASSNAMEW,
                .Name = args.Name,
                .Style = static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | TBSTYLE_FLAT |
                                            TBSTYLE_TOOLTIPS | (args.ShowCaptions ? TBSTYLE_LIST : 0) |
                                            CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER)});
  SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(Handle(), TB_SETEXTENDEDSTYLE, 0,
               TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS * !args.ShowCaptions);
  if (FImages) SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages->Handle(Dpi())));
}

// The native button goes in without text or picture; Bind fills them in through Refresh.
// Separators take a position too: the third entry gets id 3 and index 2, whatever came before it.
int TToolBar::AddButton(const TButtonArgs& args) {
  auto button = std::make_unique<TButton>();
  button->Id = ButtonCount() + 1;
  button->Separator = args.Separator;
  TBBUTTON entry{};
  entry.idCommand = button->Id;
  entry.iBitmap = I_IMAGENONE;
  entry.fsState = TBSTATE_ENABLED;
  entry.fsStyle = args.Separator ? BTNS_SEP : BTNS_BUTTON | BTNS_AUTOSIZE | (FShowCaptions ? BTNS_SHOWTEXT : 0);
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&entry));
  // Held through a pointer so that the button's address stays the same when the vector grows; the
  // callback made in Bind refers to it.
  FButtons.push_back(std::move(button));
  TButton& added = *FButtons.back();
  if (!args.Separator) {
    if (!args.Action) {
      TWnd* root = NameRoot();
      std::string form = root ? root->Name() : "";
      added.OwnAction = std::make_unique<TAction>();
      added.OwnAction->Create({.Name = args.Name,
                               .Caption = ComponentText(form, args.Name, "Caption", args.Caption),
                               .ImageIndex = args.ImageIndex,
                               .Hint = ComponentText(form, args.Name, "Hint", args.Hint),
                               .OnExecute = args.OnClick});
    }
    // A given action wins: the caption, picture, hint and OnClick in args are then not used.
    Bind(added, args.Action ? *args.Action : *added.OwnAction);
  }
  if (Parent()) Parent()->Relayout();
  return ButtonCount() - 1;
}

// The old action is left first, or its changes would go on refreshing a button that no longer
// shows it. Action is set before Refresh because Refresh reads it.
void TToolBar::Bind(TButton& button, TAction& action) {
  if (button.Action) button.Action->RemoveClient(button.Client);
  button.Action = &action;
  button.Client = action.AddClient([this, &button] { Refresh(button); });
  Refresh(button);
}

// An index out of range or one of a separator is ignored.
void TToolBar::SetButtonAction(int index, TAction& action) {
  if (index >= 0 && index < ButtonCount() && !FButtons[index]->Separator) Bind(*FButtons[index], action);
}

void TToolBar::Refresh(TButton& button) {
  TAction& action = *button.Action;
  std::wstring text = Widen(action.Caption());
  // A new caption changes the bar's width (the start button becomes the stop button).
  bool resized = text != button.Text;
  button.Text = std::move(text);
  TBBUTTONINFOW info{sizeof info};
  info.dwMask = TBIF_TEXT | TBIF_IMAGE | TBIF_STATE;
  info.pszText = button.Text.data();
  info.iImage = action.ImageIndex() >= 0 ? action.ImageIndex() : I_IMAGENONE;
  info.fsState =
      (action.Enabled() && EffectivelyEnabled() ? TBSTATE_ENABLED : 0) | (action.Checked() ? TBSTATE_CHECKED : 0);
  SendMessageW(Handle(), TB_SETBUTTONINFOW, button.Id, reinterpret_cast<LPARAM>(&info));
  SendMessageW(Handle(), TB_AUTOSIZE, 0, 0);
  if (resized && Parent()) Parent()->Relayout();
}

TToolBar::TButton* TToolBar::FindButton(int id) {
  return id >= 1 && id <= ButtonCount() ? FButtons[id - 1].get() : nullptr;
}

// The height is at least that of a button: a measured 120 x 22 with buttons 24 high gives 120 x
// 24. The control measures itself as it is now, so dpi plays no part.
TSize TToolBar::IdealSize(int dpi) {
  SIZE size{};
  SendMessageW(Handle(), TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
  DWORD button = static_cast<DWORD>(SendMessageW(Handle(), TB_GETBUTTONSIZE, 0, 0));
  return {static_cast<int>(size.cx), std::max<int>(size.cy, HIWORD(button))};
}

LRESULT TToolBar::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    // Keeps dialog navigation from taking the arrow keys, which move the hot button.
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
      // With no hot button yet, the first enabled one becomes hot, so the keyboard has something
      // to act on.
      if (SendMessageW(Handle(), TB_GETHOTITEM, 0, 0) < 0) {
        for (int i = 0; i < ButtonCount(); ++i) {
          if (FButtons[i]->Separator || !SendMessageW(Handle(), TB_ISBUTTONENABLED, FButtons[i]->Id, 0)) continue;
          SendMessageW(Handle(), TB_SETHOTITEM, i, 0);
          break;
        }
      }
      break;
    case WM_KILLFOCUS:
      SendMessageW(Handle(), TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
      break;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE || wParam == VK_RETURN) {
        // The hot item is a position, not an id. The key is used up even when nothing is hot or
        // the button is disabled.
        int hot = static_cast<int>(SendMessageW(Handle(), TB_GETHOTITEM, 0, 0));
        if (hot >= 0 && hot < ButtonCount() && SendMessageW(Handle(), TB_ISBUTTONENABLED, FButtons[hot]->Id, 0))
          Command(BN_CLICKED, static_cast<WORD>(FButtons[hot]->Id));
        return 0;
      }
      break;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

bool TToolBar::Command(WORD code, WORD id) {
  TButton* button = FindButton(id);
  if (!button || !button->Action) return false;
  button->Action->Execute();
  return true;
}

// An empty hint falls back to the caption, which helps on bars that show pictures alone.
bool TToolBar::Notify(NMHDR& header, LRESULT&) {
  if (header.code != TBN_GETINFOTIPW) return false;
  auto& tip = reinterpret_cast<NMTBGETINFOTIPW&>(header);
  TButton* button = FindButton(tip.iItem);
  if (!button || !button->Action || !tip.pszText) return false;
  std::string text = button->Action->Hint().empty() ? button->Action->Caption() : button->Action->Hint();
  lstrcpynW(tip.pszText, Widen(text).c_str(), tip.cchTextMax);
  return true;
}

// The pictures are fetched again for the new DPI before the control works out its size.
void TToolBar::DpiChanged(int oldDpi) {
  TWnd::DpiChanged(oldDpi);
  if (FImages) SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages->Handle(Dpi())));
  SendMessageW(Handle(), TB_AUTOSIZE, 0, 0);
}

// Separators have no action and are passed over. This also runs while the window is being created,
// when there are no buttons yet.
void TToolBar::EnabledChanged() {
  for (auto& button : FButtons)
    if (button->Action) Refresh(*button);
}
