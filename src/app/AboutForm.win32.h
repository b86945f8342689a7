// The About box: the program's name, version and release date, its maker and how to reach them.
// Made once and reused; its texts are set when it is made.
#pragma once
#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

class TForm_About : public TForm {
public:
  TForm_About();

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
};

// The program's About box, while it exists.
extern TForm_About* Form_About;
