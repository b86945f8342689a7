/*
 * Builds the About box in its constructor, wires its few actions and handles one private window
 * message. The controls are created first, then given their texts and handlers, and last placed in
 * nested layouts. A right click on the header copies a one-line version text to the clipboard,
 * while the email and website labels hand their targets to ShellOpenFile. Both the labels and
 * these actions draw on the constants below, so a changed name or address shows up in each place
 * that uses it.
 */
#include "app/AboutForm.win32.h"

#include "app/uAppVersion.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"
#include "ui/Application.win32.h"

TForm_About* Form_About = nullptr;

namespace {

constexpr const char* kProductName = "Zentrio";
constexpr const char* kMakerTeam = "The qalvo team";
constexpr const char* kSupportEmail = "support@qalvo.example";
constexpr const char* kWebsite = "https://qalvo.example/";
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

// Posted when the box is shown, so that the focus leaves its controls once showing is done.
constexpr UINT WM_CLEAR_ACTIVE_CONTROL = WM_USER + 1;

// Mouse input over the window goes to the window beneath it (the header), as if it were painted
// on it.
LRESULT CALLBACK PassMouseProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // HTTRANSPARENT makes Windows go on looking for a window under this one, which works only among
  // windows of the same thread.
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return DefSubclassProc(window, msg, wParam, lParam);
}

// Needs a window handle, so call it after the control's Create. The procedure together with the id
// 1 identifies the subclass.
void PassMouseThrough(TWnd& control) { SetWindowSubclass(control.Handle(), PassMouseProc, 1, 0); }

}  // namespace

TForm_About::TForm_About() {
  TLayoutHold hold;
  Create({.Name = "TForm_About",
          .Caption = "About",
          .Border = TBorderStyle::Dialog,
          .MaximizeBox = false,
          .Position = TFormPosition::OwnerCenter});
  Panel_Header.Create({.Parent = this, .Name = "Panel_Header", .BackColor = RGB(255, 255, 255)});
  Panel_Header.OnRightClick = [this] { Panel_HeaderMouseUp(); };
  Image.Create({.Parent = &Panel_Header, .Name = "Image", .Width = 48, .Height = 48});
  // A copy: the picture destroys its icon, and the application shares its own.
  Image.SetIcon(CopyIcon(Application().Icon(Scale(48))));
  Label_Title.Create({.Parent = &Panel_Header,
                      .Name = "Label_Title",
                      .ShowAccelChar = false,
                      .Font = {.Face = "Times New Roman", .SizeDelta = 12, .Bold = true}});
  Label_Title.SetText(kProductName);
  Label_Version.Create(
      {.Parent = &Panel_Header, .Name = "Label_Version", .Caption = "Version:", .ShowAccelChar = false});
  // The caption serves as the prefix: "Version:" becomes "Version:", a blank and the version text.
  Label_Version.SetText(Label_Version.Text() + " " + GetVersionText());
  Label_Date.Create({.Parent = &Panel_Header, .Name = "Label_Date", .Caption = "Date:", .ShowAccelChar = false});
  Label_Date.SetText(Label_Date.Text() + " " + FormatReleaseDate(GetReleaseDate()));
  // These four cover much of the header; without the pass-through, a right click on them would not
  // reach Panel_Header's OnRightClick.
  for (TWnd* control : std::initializer_list<TWnd*>{&Image, &Label_Title, &Label_Version, &Label_Date})
    PassMouseThrough(*control);
  Bevel.Create({.Parent = this, .Name = "Bevel"});

  Label_Author2.Create({.Parent = this, .Name = "Label_Author2", .Caption = "Author:", .Font = {.Bold = true}});
  Label_Author.Create({.Parent = this, .Name = "Label_Author", .ShowAccelChar = false});
  Label_Author.SetText(kMakerTeam);
  Label_Email2.Create({.Parent = this, .Name = "Label_Email2", .Caption = "Email:"});
  Label_Email.Create(
      {.Parent = this, .Name = "Label_Email", .ShowAccelChar = false, .OnClick = [this] { Label_EmailClick(); }});
  Label_Email.SetText(kSupportEmail);
  Label_Website2.Create({.Parent = this, .Name = "Label_Website2", .Caption = "Website:"});
  Label_Website.Create(
      {.Parent = this, .Name = "Label_Website", .ShowAccelChar = false, .OnClick = [this] { Label_WebsiteClick(); }});
  Label_Website.SetText(kWebsite);
  for (TLabel* link : {&Label_Email, &Label_Website}) {
    link->SetTextColor(kLinkColor);
    link->SetCursor(IDC_HAND);
  }

  // The layouts nest from the inside out: titles beside the image, that row inside the header
  // panel, then header, bevel and contacts in one column.
  FTitles.Add(Label_Title).Add(Label_Version).Add(Label_Date);
  FHeader.Add(Image, {.Align = TAlign::Center}).Add(FTitles, {.Stretch = 1, .MinWidth = 200});
  Panel_Header.SetLayout(&FHeader);
  FContacts.Add(Label_Author2, 0, 0)
      .Add(Label_Author, 0, 1)
      .Add(Label_Email2, 1, 0)
      .Add(Label_Email, 1, 1)
      .Add(Label_Website2, 2, 0)
      .Add(Label_Website, 2, 1)
      .SetColumnStretch(1, 1);
  FColumn.Add(Panel_Header).Add(Bevel).Add(FContacts);
  SetLayout(&FColumn);

  // Posted, not sent: the handler runs from the message queue, after the current call has
  // returned.
  OnShow = [this] { PostMessageW(Handle(), WM_CLEAR_ACTIVE_CONTROL, 0, 0); };
  OnKeyDown = [this](TShortCut key) {
    if (key != ShortCut(VK_ESCAPE, 0)) return false;
    Close();
    return true;
  };
}

std::string TForm_About::VersionLine() {
  return std::string(kProductName) + " " + GetVersionText() + " (" + FormatReleaseDate(GetReleaseDate()) + ")";
}

void TForm_About::Panel_HeaderMouseUp() { CopyTextToClipboard(VersionLine()); }

void TForm_About::Label_EmailClick() {
  // The name goes into the mailto URL as it is, so one with blanks or "&" would need
  // percent-encoding here.
  ShellOpenFile(std::string("mailto:") + kSupportEmail + "?subject=" + kProductName);
}

void TForm_About::Label_WebsiteClick() { ShellOpenFile(kWebsite); }

LRESULT TForm_About::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CLEAR_ACTIVE_CONTROL) {
    // First the form forgets its active control, then the keyboard focus moves to the form's own
    // window.
    SetActiveControl(nullptr);
    ::SetFocus(Handle());
    return 0;
  }
  return TForm::WndProc(msg, wParam, lParam);
}
