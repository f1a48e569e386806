/*
 * Holds the program's global window pointers, and creates and destroys the windows behind them.
 * The main window comes first because it is the parent of the dialogs, so deleting it deletes them
 * too.
 */
#include "Forms.h"

#include "about/UnitAbout.h"
#include "filename/UnitFileName.h"
#include "main/UnitMain.h"
#include "pdf/UnitPDFDialog.h"
#include "presets/UnitPresets.h"
#include "preview/UnitPreview.h"
#include "UnitProgress.h"
#include "recognition/window/UnitRecognize.h"
#include "settings/UnitSettings.h"

Tfrm_Main* frm_Main = nullptr;
Tfrm_About* frm_About = nullptr;
Tfrm_Preview* frm_Preview = nullptr;
// frm_FileName is defined beside its window.
Tfrm_Recognize* frm_Recognize = nullptr;
Tfrm_Progress* frm_Progress = nullptr;
Tfrm_Settings* frm_Settings = nullptr;
Tfrm_PDFDialog* frm_PDFDialog = nullptr;
Tfrm_Presets* frm_Presets = nullptr;

void CreateForms(const QStringList& arguments)
{
    frm_Main = new Tfrm_Main;
    // Runs before the dialogs are created, so at startup their pointers are still null here.
    frm_Main->FormCreate(arguments);
    frm_About = new Tfrm_About(frm_Main);
    frm_Preview = new Tfrm_Preview(frm_Main);
    frm_FileName = new Tfrm_FileName(frm_Main);
    frm_Recognize = new Tfrm_Recognize(*frm_Main, frm_Main);
    frm_Progress = new Tfrm_Progress(frm_Main);
    frm_Settings = new Tfrm_Settings(frm_Main);
    frm_PDFDialog = new Tfrm_PDFDialog(frm_Main);
    frm_Presets = new Tfrm_Presets(frm_Main);
}

void DestroyForms()
{
    delete frm_Main;  // owns the dialogs
    // The dialogs have gone with their parent, so each pointer is reset; otherwise it would point
    // at a deleted window.
    frm_Main = nullptr;
    frm_About = nullptr;
    frm_Preview = nullptr;
    frm_FileName = nullptr;
    frm_Recognize = nullptr;
    frm_Progress = nullptr;
    frm_Settings = nullptr;
    frm_PDFDialog = nullptr;
    frm_Presets = nullptr;
}
