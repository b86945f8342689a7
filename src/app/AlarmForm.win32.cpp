#include "app/AlarmForm.win32.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "items/actions/uActionAlarm.h"
#include "lib/Utf8.h"
#include "services/uSoundPlayback.h"
#include "ui/Application.win32.h"

namespace {

// The program's alarm sound: a resource of type "WAVE" (res/sounds.rc).
constexpr char kAlarmSoundName[] = "Alarm";
constexpr char kAlarmSoundType[] = "WAVE";

constexpr int kPictureWidth = 170, kPictureHeight = 150;
// The picture is drawn this many times larger and scaled down with averaging, which smooths the
// edges that GDI draws without anti-aliasing.
constexpr int kOversampling = 4;

class TAlarmFormDialog : public IAlarmActionDialog {
public:
  void ShowAlarmDialog() override {
    TForm_Alarm form;
    form.ShowModal();
  }
};

std::string LocalTimeText(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, 128) ? Narrow(text) : "";
}

std::string LocalDateText(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  return GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, 128) ? Narrow(text) : "";
}

// GDI drawing in designed coordinates of the picture, scaled by a factor.
class TPainter {
public:
  TPainter(HDC dc, double scale) : FDC(dc), FScale(scale) {}
  int S(double designed) const { return static_cast<int>(std::lround(designed * FScale)); }

  void Ellipse(double cx, double cy, double r, COLORREF fill, COLORREF line, double width) {
    Select(fill, line, width);
    ::Ellipse(FDC, S(cx - r), S(cy - r), S(cx + r), S(cy + r));
  }
  // The part of a circle above the chord from angle a to angle b (degrees, counter-clockwise).
  void Chord(double cx, double cy, double r, double a, double b, COLORREF fill, COLORREF line, double width) {
    Select(fill, line, width);
    auto x = [&](double angle) { return S(cx + r * std::cos(angle * std::numbers::pi / 180)); };
    auto y = [&](double angle) { return S(cy - r * std::sin(angle * std::numbers::pi / 180)); };
    ::Chord(FDC, S(cx - r), S(cy - r), S(cx + r), S(cy + r), x(a), y(a), x(b), y(b));
  }
  void Line(double x1, double y1, double x2, double y2, COLORREF color, double width) {
    LOGBRUSH brush{BS_SOLID, color, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, std::max(1, S(width)), &brush, 0, nullptr);
    if (!pen) pen = CreatePen(PS_SOLID, std::max(1, S(width)), color);
    HGDIOBJ old = SelectObject(FDC, pen);
    MoveToEx(FDC, S(x1), S(y1), nullptr);
    LineTo(FDC, S(x2), S(y2));
    SelectObject(FDC, old);
    DeleteObject(pen);
  }
  // A hand from the centre at the angle of a clock (0 at twelve, clockwise) and length.
  void Hand(double cx, double cy, double degrees, double length, COLORREF color, double width) {
    double radians = degrees * std::numbers::pi / 180;
    Line(cx, cy, cx + length * std::sin(radians), cy - length * std::cos(radians), color, width);
  }
  ~TPainter() { Release(); }

private:
  void Select(COLORREF fill, COLORREF line, double width) {
    Release();
    FBrush = CreateSolidBrush(fill);
    FPen = CreatePen(PS_SOLID, std::max(1, S(width)), line);
    FOldBrush = SelectObject(FDC, FBrush);
    FOldPen = SelectObject(FDC, FPen);
  }
  void Release() {
    if (FBrush) {
      SelectObject(FDC, FOldBrush);
      SelectObject(FDC, FOldPen);
      DeleteObject(FBrush);
      DeleteObject(FPen);
      FBrush = nullptr;
    }
  }
  HDC FDC;
  double FScale;
  HBRUSH FBrush = nullptr;
  HPEN FPen = nullptr;
  HGDIOBJ FOldBrush = nullptr, FOldPen = nullptr;
};

// An alarm clock: two bells and their hammer, a red case on two legs and a white face with
// twelve marks, its hands at ten past ten.
void DrawAlarmClock(HDC dc, double scale) {
  constexpr COLORREF kBell = RGB(232, 176, 36), kBellEdge = RGB(150, 100, 10);
  constexpr COLORREF kCase = RGB(200, 32, 40), kCaseEdge = RGB(120, 16, 20);
  constexpr COLORREF kFace = RGB(255, 253, 245), kInk = RGB(40, 40, 48), kSecond = RGB(200, 32, 40);
  constexpr double cx = 85, cy = 84, r = 56;
  TPainter p(dc, scale);
  // Legs and the handle behind the case.
  p.Line(52, 120, 38, 144, kCaseEdge, 7);
  p.Line(118, 120, 132, 144, kCaseEdge, 7);
  p.Line(85, 24, 85, 10, kInk, 5);
  p.Ellipse(85, 9, 5, kBell, kBellEdge, 1.5);
  // The bells, tilted outward, and the hammer between them.
  p.Chord(40, 40, 26, 20, 200, kBell, kBellEdge, 2);
  p.Chord(130, 40, 26, -20, 160, kBell, kBellEdge, 2);
  p.Line(33, 31, 55, 53, kBellEdge, 4);
  p.Line(137, 31, 115, 53, kBellEdge, 4);
  // Case and face.
  p.Ellipse(cx, cy, r, kCase, kCaseEdge, 2);
  p.Ellipse(cx, cy, r - 9, kFace, kCaseEdge, 1.5);
  for (int hour = 0; hour < 12; ++hour) {
    double radians = hour * std::numbers::pi / 6;
    double outer = r - 13, inner = hour % 3 == 0 ? r - 22 : r - 18;
    p.Line(cx + inner * std::sin(radians), cy - inner * std::cos(radians), cx + outer * std::sin(radians),
           cy - outer * std::cos(radians), kInk, hour % 3 == 0 ? 3.5 : 2);
  }
  p.Hand(cx, cy, 305, 24, kInk, 6);  // the hour hand near ten
  p.Hand(cx, cy, 60, 36, kInk, 4);   // the minute hand at two
  p.Hand(cx, cy, 200, 38, kSecond, 1.5);
  p.Ellipse(cx, cy, 4.5, kSecond, kCaseEdge, 1);
}

}  // namespace

void TClockPicture::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent, .Name = args.Name, .Style = WS_CHILD | WS_VISIBLE});
}

TSize TClockPicture::IdealSize(int dpi) { return {ScaleToDpi(kPictureWidth, dpi), ScaleToDpi(kPictureHeight, dpi)}; }

LRESULT TClockPicture::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) return TRUE;  // the paint covers every pixel
  if (msg != WM_PAINT) return TWnd::WndProc(msg, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  TSize size = ClientSize();
  COLORREF back = GetSysColor(COLOR_BTNFACE);
  for (TWnd* above = Parent(); above; above = above->Parent())
    if (above->BackColor() != clDefault) {
      back = above->BackColor();
      break;
    }
  // Drawn large on the parent's background in a memory bitmap, then scaled down with averaging.
  int width = size.Width * kOversampling, height = size.Height * kOversampling;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  if (memory && bitmap && width > 0 && height > 0) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawAlarmClock(memory, kOversampling * size.Width / static_cast<double>(kPictureWidth));
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, size.Width, size.Height, memory, 0, 0, width, height, SRCCOPY);
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(Handle(), &paint);
  return 0;
}

TForm_Alarm::TForm_Alarm() {
  Create({.Name = "TForm_Alarm",
          .Caption = "Alarm",
          .Border = TBorderStyle::Dialog,
          .MinimizeBox = false,
          .MaximizeBox = false,
          .Position = TFormPosition::ScreenCenter,
          .ShowInTaskBar = true,
          .TopMost = true});
  Now = [] {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
  };

  Image_Animation.Create({.Parent = this, .Name = "Image_Animation"});
  Label_Time.Create({.Parent = this,
                     .Name = "Label_Time",
                     .Caption = "<Time>",
                     .Align = TTextAlign::Center,
                     .Font = {.Face = "Verdana", .SizeDelta = 12, .Bold = true}});
  Label_Date.Create({.Parent = this,
                     .Name = "Label_Date",
                     .Caption = "<Date>",
                     .Align = TTextAlign::Center,
                     .Font = {.Face = "Verdana", .SizeDelta = 4}});
  // Esc clicks it, as the caption's close button does; either ends the dialog and so hides it.
  BitBtn_Close.Create({.Parent = this,
                       .Name = "BitBtn_Close",
                       .Caption = "Close",
                       .Default = true,
                       .Cancel = true,
                       .ModalResult = mrCancel});

  FLayout
      .Add(Image_Animation, {.Align = TAlign::Center})
      // Wide enough for the longest times and dates of the usual formats.
      .Add(Label_Time, {.MinWidth = 260})
      .Add(Label_Date)
      .AddSpace(6)
      .Add(BitBtn_Close, {.Align = TAlign::Center, .MinWidth = 100});
  SetLayout(&FLayout);

  Timer_DateTime.SetInterval(1000);
  Timer_DateTime.SetOnTimer([this] { UpdateDateTime(); });
  SetActiveControl(&BitBtn_Close);
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
}

TForm_Alarm::~TForm_Alarm() {
  if (FRinging) StopSound();
}

void TForm_Alarm::FormShow() {
  Timer_DateTime.SetEnabled(true);
  // A machine without a sound device still shows the dialog.
  PlayResourceSound(kAlarmSoundName, kAlarmSoundType, false, true);
  FRinging = true;
  UpdateDateTime();
}

void TForm_Alarm::FormHide() {
  Timer_DateTime.SetEnabled(false);
  FRinging = false;
  StopSound();
}

void TForm_Alarm::UpdateDateTime() {
  // Each call turns the caption's highlight over: it flashes once a second.
  FlashWindow(Handle(), TRUE);
  SYSTEMTIME now = Now();
  Label_Time.SetText(LocalTimeText(now));
  Label_Date.SetText(LocalDateText(now));
}

void InstallAlarmActionDialog() {
  static TAlarmFormDialog dialog;
  SetAlarmActionDialog(&dialog);
}
