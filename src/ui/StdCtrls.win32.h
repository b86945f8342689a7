// The standard controls: labels, buttons, edits and memos, check boxes, radio buttons in groups,
// combo boxes, list boxes, panels, group boxes, pictures and lines. Each is created with one
// struct of named arguments; its designed texts go through the form-text hook.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/ShortCuts.h"
#include "ui/Wnd.win32.h"

enum class TTextAlign { Left, Center, Right };

class TLabel : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Caption;  // designed
    TTextAlign Align = TTextAlign::Left;
    bool WordWrap = false;
    bool ShowAccelChar = true;  // false: "&" shows as it is
    TFontStyle Font;
    std::function<void()> OnClick;
  };
  void Create(const TCreateArgs& args);
  TSize IdealSize(int dpi) override;
  int HeightForWidth(int width, int dpi) override;
  std::function<void()> OnClick;

protected:
  bool Command(WORD code, WORD id) override;
  bool SharesBackColor() const override { return true; }

private:
  bool FWordWrap = false;
  UINT FTextFormat = 0;
};

class TButton : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Caption;   // designed
    bool Default = false;  // Enter clicks it
    bool Cancel = false;   // Esc clicks it
    int ModalResult = 0;   // given to the form after OnClick
    std::function<void()> OnClick;
  };
  void Create(const TCreateArgs& args);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnClick;

protected:
  bool Command(WORD code, WORD id) override;

private:
  int FModalResult = 0;
};

class TEdit : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Text;  // designed
    bool Multiline = false;
    bool WantReturns = false;  // a memo's Enter breaks the line instead of pressing the default button
    bool ReadOnly = false;
    bool Password = false;
    int MaxLength = 0;  // characters; 0: no limit
    std::function<void()> OnChange;
  };
  void Create(const TCreateArgs& args);
  void SelectAll();
  TSize IdealSize(int dpi) override;

  std::function<void()> OnChange;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  // A typed character; false drops it.
  std::function<bool(wchar_t character)> OnKeyPress;
  // A key pressed in the edit; true when it was taken.
  std::function<bool(TShortCut key)> OnKeyDown;

protected:
  bool Command(WORD code, WORD id) override;
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  // A memo shows its vertical scroll bar only while its text has more lines than it can show.
  void UpdateScrollBar();

  bool FMultiline = false, FWantReturns = false;
  bool FUpdatingScrollBar = false;
};

class TCheckBox : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Caption;  // designed
    bool Checked = false;
    std::function<void()> OnChange;
  };
  void Create(const TCreateArgs& args);
  bool Checked() const;
  // OnChange runs for every change of the state, by the user or by code.
  void SetChecked(bool checked);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnChange;

protected:
  bool Command(WORD code, WORD id) override;
  bool SharesBackColor() const override { return true; }

private:
  bool FChecked = false;
};

class TRadioButton;

// Radio buttons of which at most one is selected; none may be.
class TRadioGroup {
public:
  TRadioGroup() = default;
  TRadioGroup(const TRadioGroup&) = delete;
  TRadioGroup& operator=(const TRadioGroup&) = delete;
  int Count() const { return static_cast<int>(FButtons.size()); }
  TRadioButton& Button(int index) const { return *FButtons[index]; }
  // The selected button's index in the order of creation, or -1.
  int ItemIndex() const;
  void SetItemIndex(int index);
  std::function<void()> OnChange;

private:
  friend class TRadioButton;
  void Select(TRadioButton* button);
  void UpdateTabStops();
  std::vector<TRadioButton*> FButtons;
};

class TRadioButton : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    TRadioGroup* Group = nullptr;  // required
    std::string Name;
    std::string Caption;  // designed
    bool Checked = false;
    std::function<void()> OnChange;
  };
  ~TRadioButton() override;
  void Create(const TCreateArgs& args);
  bool Checked() const { return FChecked; }
  // Selecting one unselects the others of its group; OnChange runs for each button that changed.
  void SetChecked(bool checked);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnChange;

protected:
  bool Command(WORD code, WORD id) override;
  bool SharesBackColor() const override { return true; }

private:
  friend class TRadioGroup;
  void SetState(bool checked);
  TRadioGroup* FGroup = nullptr;
  bool FChecked = false;
};

class TComboBox : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    bool Editable = false;  // false: a drop-down list whose lines alone can be chosen
    int DropDownCount = 8;
    int MaxLength = 0;
    std::function<void()> OnChange;
  };
  void Create(const TCreateArgs& args);
  int Add(const std::string& text, int64_t data = 0);
  void Clear();  // the lines, and the typed text of an editable box
  // Only the lines: the typed text of an editable box stays, so that OnDropDown can refill them.
  void ClearItems();
  // Replaces the lines; the text of an editable box stays as it was typed.
  void SetItems(const std::vector<std::string>& lines);
  int Count() const;
  std::string ItemText(int index) const;
  int64_t ItemData(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  TSize IdealSize(int dpi) override;

  std::function<void()> OnChange;    // another line chosen, or the text typed
  std::function<void()> OnDropDown;  // the list is about to open
  std::function<bool(wchar_t character)> OnKeyPress;

protected:
  bool Command(WORD code, WORD id) override;

private:
  static LRESULT CALLBACK EditProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);
  std::vector<int64_t> FData;
  bool FEditable = false;
};

class TListBox : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::function<void()> OnClick;
  };
  void Create(const TCreateArgs& args);
  int Add(const std::string& text, int64_t data = 0);
  void Clear();
  int Count() const;
  int64_t ItemData(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnClick;  // the selection changed by the user

protected:
  bool Command(WORD code, WORD id) override;

private:
  std::vector<int64_t> FData;
};

// A container of controls; disabling it disables everything inside. It may show a caption of
// its own in its middle and take clicks.
class TPanel : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Caption;  // designed
    bool Border = false;
    COLORREF BackColor = clDefault;
    COLORREF TextColor = clDefault;
    std::function<void()> OnClick;
  };
  void Create(const TCreateArgs& args);
  TSize IdealSize(int dpi) override;
  std::function<void()> OnClick;
  std::function<void()> OnRightClick;  // the right button released over the panel

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  COLORREF FCaptionColor = clDefault;
};

// A container with a framed caption.
class TGroupBox : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::string Caption;  // designed
  };
  void Create(const TCreateArgs& args);
  TRect ContentRect() override;
  TSize IdealSize(int dpi) override;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

// A picture: an icon drawn at the control's size.
class TImage : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    int Width = 32;  // designed pixels
    int Height = 32;
  };
  ~TImage() override;
  void Create(const TCreateArgs& args);
  // Takes ownership of the icon.
  void SetIcon(HICON icon);
  TSize IdealSize(int dpi) override;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  HICON FIcon = nullptr;
  int FWidth = 32, FHeight = 32;
};

// A horizontal line between parts of a form.
class TBevel : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
  };
  void Create(const TCreateArgs& args);
  TSize IdealSize(int dpi) override;
};
