/*
 * Defines the shared dialog pointer, null until it is assigned, and creates the options window
 * with its caption and border.
 */
#include "app/OptionsForm.win32.h"

TForm_Options* Form_Options = nullptr;

TForm_Options::TForm_Options(IAutorunEntries* autorun) : FAutorun(autorun) {
  Create({.Name = "TForm_Options", .Caption = "Options", .Border = TBorderStyle::Dialog});
}

void TForm_Options::SelectPage(TOptionsPage page) {}

int TForm_Options::ShowAt(int x, int y) { return ShowModal(); }

void TForm_Options::BitBtn_SaveClick() {}
