// Tool bars whose buttons are bound to actions (their own ones when they are given none).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Actions.win32.h"
#include "ui/Wnd.win32.h"

class TImageList;

class TToolBar : public TWnd {
public:
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    TImageList* Images = nullptr;
    bool ShowCaptions = true;  // captions right of the pictures
  };
  struct TButtonArgs {
    std::string Name;           // "ToolButton_EventAdd"
    TAction* Action = nullptr;  // given: caption, image, hint, state and command are its
    std::string Caption;        // designed, for a button without an action
    int ImageIndex = -1;
    std::string Hint;
    std::function<void()> OnClick;
    bool Separator = false;
  };
  ~TToolBar() override;
  void Create(const TCreateArgs& args);
  // Appends a button; returns its index.
  int AddButton(const TButtonArgs& args);
  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  TAction& ButtonAction(int index) const { return *FButtons[index]->Action; }
  // Binds a button to another action (the start button shows Start or Stop).
  void SetButtonAction(int index, TAction& action);
  TSize IdealSize(int dpi) override;

protected:
  // A bar takes part in the Tab order: while it has the focus its hot button is the focused one
  // (the arrows move it), and Space or Enter clicks it.
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  bool Command(WORD code, WORD id) override;
  bool Notify(NMHDR& header, LRESULT& result) override;
  void DpiChanged(int oldDpi) override;
  // Buttons show as disabled while the bar is, whatever their actions say.
  void EnabledChanged() override;

private:
  struct TButton {
    std::unique_ptr<TAction> OwnAction;
    TAction* Action = nullptr;
    int Client = 0;
    int Id = 0;
    bool Separator = false;
    std::wstring Text;
  };
  void Bind(TButton& button, TAction& action);
  void Refresh(TButton& button);
  TButton* FindButton(int id);

  TImageList* FImages = nullptr;
  bool FShowCaptions = true;
  std::vector<std::unique_ptr<TButton>> FButtons;
};
