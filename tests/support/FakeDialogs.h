// Message dialogs for tests: each call is recorded and answered from a queue of results.
// Installs itself for its lifetime.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "lib/Dialogs.h"

class TFakeDialogs : public IMessageDialogs {
public:
  struct TShown {
    std::string Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
  };
  TFakeDialogs() : FPrevious(SetMessageDialogs(this)) {}
  ~TFakeDialogs() override { SetMessageDialogs(FPrevious); }

  TModalResult Show(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override {
    Shown.push_back({text, type, buttons});
    if (WhileOpen) WhileOpen();
    if (Answers.empty()) return (buttons & mbOK) ? mrOK : mrCancel;
    TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }

  std::vector<TShown> Shown;
  std::deque<TModalResult> Answers;
  // Runs while a dialog is "open", as the user would act in a modal loop.
  std::function<void()> WhileOpen;

private:
  IMessageDialogs* FPrevious;
};
