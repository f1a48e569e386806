// Importing image files: the add-file command, dropped files and the sample
// pages all come here.
#include "PageProgress.h"
#include "UnitMain.h"
#include "core/pages/ImageImport.h"
#include "core/scanning/ScanDestination.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

// Lets the user pick image files and brings them into the page list. The dialog's selection goes
// to ImportImageFiles, which gathers the current destination, format and compression into one
// settings value and hands it to the core importer with three callbacks: one makes output names,
// one reports progress and one adds an imported page to the window. Problems come back as lines of
// text and are shown together after the run.
void Tfrm_Main::ConnectImport()
{
    connect(Action_AddFile, &QAction::triggered, this, &Tfrm_Main::Action_AddFileExecute);
}

void Tfrm_Main::Action_AddFileExecute()
{
    QFileDialog dialog(this, tr("Open"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setNameFilters({tr("Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)"), tr("All files (*)"),
                           tr("PDF files (*.pdf)"), tr("TIFF files (*.tiff *.tif)"), tr("Bitmap (*.bmp)"),
                           tr("JPEG files (*.jpg *.jpeg)"), tr("PNG (*.png)")});
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() == QDialog::Accepted)
        ImportImageFiles(dialog.selectedFiles());
}

void Tfrm_Main::ImportImageFiles(const QStringList& files)
{
    // An empty list returns before DestinationReady is asked, so with nothing to import the
    // destination is not looked at.
    if (files.isEmpty() || !DestinationReady())
        return;
    const quillow::ImportSettings settings{quillow::ScanDestinationFolder(edt_Destination->text()), UseSelExt,
                                           cmb_Format->currentData().toString(), {JPEGCompression, TIFFCompression}};
    QStringList problems;
    {
        // The inner block ends the progress object's life before the problem box opens. One
        // callback holds a reference to it, so the callbacks must not be kept beyond this block.
        PageProgress progress(this, tr("Importing image files ..."), int(files.size()));
        problems = quillow::ImportImageFiles(
            files, settings,
            {[this] { return MakeOutputFileName(true); },
             [&progress](int done, int total) { return progress.Next(done, total); },
             [this](const quillow::ImportedPage& page) {
                 NewImageItem(page.workingPath, QFileInfo(page.finalPath).fileName(), page.finalPath,
                              page.kilobytes, page.thumbnail);
             }});
    }
    if (!problems.isEmpty())
        ShowImportProblems(problems);
}

// A long list goes into the box's details, so the box fits on the screen.
void Tfrm_Main::ShowImportProblems(const QStringList& problems)
{
    constexpr int kLinesShown = 10;
    SetStatusText(tr("Some files could not be imported"), true);
    // With 12 problems the text shows the first 10 and the details hold all 12. With 10 or fewer,
    // mid returns the whole list and no details are set.
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("Some files could not be imported:") + u'\n' + problems.mid(0, kLinesShown).join(u'\n'),
                    QMessageBox::Ok, this);
    if (problems.size() > kLinesShown)
        box.setDetailedText(problems.join(u'\n'));
    box.exec();
}
