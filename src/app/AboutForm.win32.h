// The About box: the program's name, version and release date, its maker and how to reach them.
// Made once and reused; its texts are set when it is made. Escape closes it, and a right click on
// its header copies the name, version and date to the clipboard.
#pragma once
#include <string>

#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

class TForm_About : public TForm {
public:
  TForm_About();

  // "Zentrio 1.0 (2026-12-26)": what a right click on the header copies.
  static std::string VersionLine();

  TPanel Panel_Header;
  TImage Image;
  TLabel Label_Title;
  TLabel Label_Version;
  TLabel Label_Date;
  TBevel Bevel;
  TLabel Label_Author2;
  TLabel Label_Author;
  TLabel Label_Email2;
  TLabel Label_Email;
  TLabel Label_Website2;
  TLabel Label_Website;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  void Panel_HeaderMouseUp();
  void Label_EmailClick();
  void Label_WebsiteClick();

  TBox FTitles{TBox::TDirection::Column, 2};
  TBox FHeader{TBox::TDirection::Row, 12, 12};
  TGrid FContacts{2, 6, 12};
  TBox FColumn{TBox::TDirection::Column, 0};
};

// The program's About box, while it exists.
extern TForm_About* Form_About;
