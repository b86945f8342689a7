/*
 * Creates the About window as a captioned dialog; the global pointer starts null.
 */
#include "app/AboutForm.win32.h"

TForm_About* Form_About = nullptr;

TForm_About::TForm_About() { Create({.Name = "TForm_About", .Caption = "About", .Border = TBorderStyle::Dialog}); }
