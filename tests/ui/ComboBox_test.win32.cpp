// The editable combo box as the frames use it: lines replaced while the typed text stays, and a
// chosen line already in the text when OnChange runs.
#include <gtest/gtest.h>

#include <vector>

#include "lib/Utf8.h"
#include "ui/Application.win32.h"
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

class TComboBoxTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Form.Create({.Name = "TForm_Combo", .Caption = "Combo", .ClientWidth = 300, .ClientHeight = 200});
    Box.Create(
        {.Parent = &Form, .Name = "CB_Names", .Editable = true, .OnChange = [this] { Seen.push_back(Box.Text()); }});
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Box.Count(); ++i) lines.push_back(Box.ItemText(i));
    return lines;
  }
  TForm Form;
  TComboBox Box;
  std::vector<std::string> Seen;
};

TEST_F(TComboBoxTest, ReplacingTheLinesKeepsTheTypedText) {
  Box.SetItems({"a", "b"});
  Box.SetText("typed");
  Box.SetItems({"c", "d", "e"});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(Box.Text(), "typed");
  Box.SetItems({});
  EXPECT_EQ(Box.Count(), 0);
  EXPECT_EQ(Box.Text(), "typed");
}

TEST_F(TComboBoxTest, AChosenLineIsTheTextWhenOnChangeRuns) {
  Box.SetItems({"first", "second"});
  Box.SetText("typed");
  // As the list does when the user picks a line: the selection moves, then the owner is told.
  SendMessageW(Box.Handle(), CB_SETCURSEL, 1, 0);
  COMBOBOXINFO info{sizeof info};
  ASSERT_TRUE(GetComboBoxInfo(Box.Handle(), &info));
  SetWindowTextW(info.hwndItem, L"typed");  // the edit is updated only after the notification
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Box.Handle()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Box.Handle()));
  EXPECT_EQ(Seen, (std::vector<std::string>{"second"}));
}

}  // namespace
