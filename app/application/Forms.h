#pragma once
// The program's windows, created once at start-up in a fixed order and kept
// until the program ends.
#include <QStringList>

class Tfrm_Main;
class Tfrm_About;
class Tfrm_Preview;
class Tfrm_FileName;
class Tfrm_Recognize;
class Tfrm_Progress;
class Tfrm_Settings;
class Tfrm_PDFDialog;
class Tfrm_Presets;

extern Tfrm_Main* frm_Main;
extern Tfrm_About* frm_About;
extern Tfrm_Preview* frm_Preview;
extern Tfrm_FileName* frm_FileName;
extern Tfrm_Recognize* frm_Recognize;
extern Tfrm_Progress* frm_Progress;
extern Tfrm_Settings* frm_Settings;
extern Tfrm_PDFDialog* frm_PDFDialog;
extern Tfrm_Presets* frm_Presets;

// Creates every window, the main window first, and runs the main window's
// creation handler with the program's arguments (the program path excluded).
void CreateForms(const QStringList& arguments);

// Frees them again, the main window last (tests create the set more than once).
void DestroyForms();
