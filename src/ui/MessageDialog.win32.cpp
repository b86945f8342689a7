#include "ui/MessageDialog.win32.h"

#include <array>
#include <memory>

#include "lib/ResourceStrings.h"
#include "ui/Application.win32.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

// The platform's own captions, translated from its catalog.
constexpr TResourceString rsmbyes{"lclstrconsts.rsmbyes", "&Yes"};
constexpr TResourceString rsmbno{"lclstrconsts.rsmbno", "&No"};
constexpr TResourceString rsmbretry{"lclstrconsts.rsmbretry", "&Retry"};

struct TButtonKind {
  TMsgDlgButtons Button;
  const TResourceString& Caption;
  TModalResult Result;
  const char* Name;
};

// In the order the buttons stand, left to right.
const std::array<TButtonKind, 5> kButtons{{
    {mbYes, rsmbyes, mrYes, "Button_Yes"},
    {mbNo, rsmbno, mrNo, "Button_No"},
    {mbOK, rsmbok, mrOK, "Button_OK"},
    {mbRetry, rsmbretry, mrRetry, "Button_Retry"},
    {mbCancel, rsmbcancel, mrCancel, "Button_Cancel"},
}};

using TLoadIconWithScaleDown = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

HICON SystemIcon(TMsgDlgType type, int size) {
  LPCWSTR id = type == TMsgDlgType::mtWarning       ? IDI_WARNING
               : type == TMsgDlgType::mtError       ? IDI_ERROR
               : type == TMsgDlgType::mtInformation ? IDI_INFORMATION
                                                    : IDI_QUESTION;
  static auto scaleDown = reinterpret_cast<TLoadIconWithScaleDown>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"comctl32.dll"), "LoadIconWithScaleDown")));
  HICON icon = nullptr;
  if (scaleDown && SUCCEEDED(scaleDown(nullptr, id, size, size, &icon))) return icon;
  return CopyIcon(LoadIconW(nullptr, id));
}

UINT SoundOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning:
      return MB_ICONWARNING;
    case TMsgDlgType::mtError:
      return MB_ICONERROR;
    case TMsgDlgType::mtInformation:
      return MB_ICONINFORMATION;
    case TMsgDlgType::mtConfirmation:
      return MB_ICONQUESTION;
  }
  return MB_OK;
}

class TMessageBoxForm : public TForm {
public:
  TMessageBoxForm(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    Create({.Name = "TForm_MessageBox",
            .Border = TBorderStyle::Dialog,
            .MinimizeBox = false,
            .MaximizeBox = false,
            .Position = TFormPosition::ScreenCenter});
    SetText(Application().Title());
    Image_Icon.Create({.Parent = this, .Name = "Image_Icon"});
    Image_Icon.SetIcon(SystemIcon(type, SystemMetricForDpi(SM_CXICON, Dpi())));
    Label_Message.Create({.Parent = this, .Name = "Label_Message", .WordWrap = true, .ShowAccelChar = false});
    Label_Message.SetText(text);
    FTextRow.Add(Image_Icon, {.Align = TAlign::Start}).Add(Label_Message, {.Stretch = 1});
    FButtonRow.AddStretch();
    if (!(buttons & (mbYes | mbNo | mbOK | mbRetry | mbCancel))) buttons = mbOK;
    for (const TButtonKind& kind : kButtons) {
      if (!(buttons & kind.Button)) continue;
      FButtons.push_back(std::make_unique<TButton>());
      TButton& button = *FButtons.back();
      button.Create({.Parent = this,
                     .Name = kind.Name,
                     .Default = FButtons.size() == 1,
                     .Cancel = kind.Button == mbCancel || buttons == mbOK,
                     .ModalResult = kind.Result});
      button.SetText(kind.Caption.Str());
      FButtonRow.Add(button);
    }
    // Closing the box answers as its cancel button would, or OK when it has only that one.
    FCloseResult = (buttons & mbCancel) ? mrCancel : buttons == mbOK ? mrOK : mrCancel;
    OnClose = [this](TCloseAction&) { SetModalResult(FCloseResult); };
    FColumn.Add(FTextRow).AddSpace(6).Add(FButtonRow);
    SetLayout(&FColumn);
    MessageBeep(SoundOf(type));
  }

  TImage Image_Icon;
  TLabel Label_Message;

private:
  std::vector<std::unique_ptr<TButton>> FButtons;
  TBox FTextRow{TBox::TDirection::Row, 12};
  TBox FButtonRow{TBox::TDirection::Row, 6};
  TBox FColumn{TBox::TDirection::Column, 12, 12};
  int FCloseResult = mrCancel;
};

}  // namespace

TModalResult TMessageDialogs::Show(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  TMessageBoxForm form(text, type, buttons);
  return static_cast<TModalResult>(form.ShowModal());
}

IMessageDialogs& Win32MessageDialogs() {
  static TMessageDialogs dialogs;
  return dialogs;
}
