// Common controls: spin edits, progress bars, status bars, page controls and date pickers.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/StdCtrls.win32.h"

// A number in an edit with up and down buttons, over any range of 32-bit values.
class TSpinEdit : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    int32_t MinValue = 0;
    int32_t MaxValue = 100;  // the range is empty when both are 0 in the designer; here it is not
    int32_t Value = 0;
    std::function<void()> OnChange;
  };
  void Create(const TCreateArgs& args);
  // The typed number held into the range, which the edit then shows; text that is no number gives
  // the last valid value. The edit shows the held value also when it loses the focus.
  int32_t Value();
  void SetValue(int64_t value);
  void SetRange(int32_t minValue, int32_t maxValue);
  int32_t MinValue() const { return FMin; }
  int32_t MaxValue() const { return FMax; }
  TSize IdealSize(int dpi) override;
  std::function<void()> OnChange;

protected:
  void SetBounds(const TRect& bounds) override;
  void DpiChanged(int oldDpi) override;

private:
  class TButtons : public TWnd {
  public:
    void Create(TSpinEdit& spin);

  protected:
    bool Notify(NMHDR& header, LRESULT& result) override;

  private:
    TSpinEdit* FSpin = nullptr;
  };
  void Step(int64_t delta);
  int32_t Clamp(int64_t value) const;

  TEdit FEdit;
  TButtons FButtons;
  int32_t FMin = 0, FMax = 100;
  int32_t FLastValue = 0;
};

class TProgressBar : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    int Min = 0;
    int Max = 100;
  };
  void Create(const TCreateArgs& args);
  void SetRange(int minValue, int maxValue);
  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const;
  void SetPosition(int position);
  TSize IdealSize(int dpi) override;

private:
  int FMin = 0, FMax = 100;
};

// A bar of panels at the bottom of a form; the last panel takes the rest of the width.
class TStatusBar : public TWnd {
public:
  struct TPanelArgs {
    int Width = 50;  // designed pixels
    bool OwnerDraw = false;
  };
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::vector<TPanelArgs> Panels;
  };
  void Create(const TCreateArgs& args);
  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  // In pixels at the bar's DPI; the last panel's is what it shows now.
  int PanelWidth(int index) const;
  void SetPanelText(int index, const std::string& text);
  TSize IdealSize(int dpi) override;

  std::function<void(int panel, HDC dc, const RECT& rect)> OnDrawPanel;
  std::function<void(int x, int y)> OnClick;  // client coordinates
  std::function<void(int x, int y)> OnMouseMove;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  bool Notify(NMHDR& header, LRESULT& result) override;
  bool DrawItem(DRAWITEMSTRUCT& item) override;
  void SetBounds(const TRect& bounds) override;
  void DpiChanged(int oldDpi) override;

private:
  void ApplyParts();
  std::vector<TPanelArgs> FPanels;
  std::vector<std::string> FTexts;
};

// Pages under tabs; each page is a panel that holds its controls.
class TPageControl : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
  };
  void Create(const TCreateArgs& args);
  // A new page ("TS_General", "General").
  TPanel& AddPage(const std::string& name, const std::string& caption);
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TPanel& Page(int index) const { return *FPages[index]; }
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  TRect ContentRect() override;
  TSize IdealSize(int dpi) override;
  std::function<void()> OnChange;

protected:
  void SetBounds(const TRect& bounds) override;

private:
  class TTabs : public TWnd {
  public:
    void Create(TPageControl& owner);

  protected:
    bool Notify(NMHDR& header, LRESULT& result) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    // Leaves the shown page's area out of what the tabs paint on the device context.
    void ExcludePage(HDC dc);
    TPageControl* FOwner = nullptr;
  };
  void ShowActivePage();
  TTabs FTabs;
  std::vector<std::unique_ptr<TPanel>> FPages;
};

struct TDate {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
};

// A date with a drop-down calendar.
class TDateTimePicker : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::function<void()> OnChange;
  };
  void Create(const TCreateArgs& args);
  TDate Date() const;
  void SetDate(const TDate& date);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnChange;

protected:
  bool Notify(NMHDR& header, LRESULT& result) override;
};
