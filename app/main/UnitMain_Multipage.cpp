// Merging the page list into one multi-page file (TIFF and PDF), and the
// balloon that explains the file-name template.
#include "application/Forms.h"
#include "ImageItem.h"
#include "PageListRows.h"
#include "UnitMain.h"
#include "pdf/UnitPDFDialog.h"
#include "UnitProgress.h"
#include "core/pages/MultipageMerge.h"
#include "core/pages/PdfOutputPath.h"
#include <recognition/SearchablePdf.h>
#include "application/DesktopOpen.h"
#include "core/pages/TemplateBalloon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QToolTip>

#include <recognition/BatchKind.h>
#include <scankit/Multipage.h>
#include <scankit/WriteOptions.h>

#include <atomic>
#include <thread>

namespace {

// The hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The pages the PDF dialog chose, or none when the user gives up on an empty
// selection.
QList<int> PdfPageRows(Tfrm_Main* window)
{
    if (frm_PDFDialog->PagesChoice() == Tfrm_PDFDialog::AllPages)
        return AllRows(window->lv_Images);
    const QList<int> selected = SelectedRows(window->lv_Images);
    if (!selected.isEmpty())
        return selected;
    if (QMessageBox::question(window, Tfrm_Main::tr("PDF Error"),
                              Tfrm_Main::tr("Nothing selected. \nWould you like to save all pages into PDF?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return {};
    frm_PDFDialog->SetPagesChoice(Tfrm_PDFDialog::AllPages);
    return AllRows(window->lv_Images);
}

// The TIFF file to write, or empty when the user cancels. Qt's own dialog,
// since the check box joins its layout.
QString AskTiffPath(Tfrm_Main* window)
{
    QFileDialog dialog(window, Tfrm_Main::tr("Save As"), window->edt_Destination->text(),
                       Tfrm_Main::tr("TIFF files") + QStringLiteral(" (*.tif)"));
    dialog.setObjectName(QStringLiteral("TiffSaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("tif"));
    dialog.selectFile(QStringLiteral("quillow.tif"));
    auto* remove = new QCheckBox(Tfrm_Main::tr("Remove originals after saving"), &dialog);
    remove->setObjectName(QStringLiteral("cb_RemoveOriginals"));
    QObject::connect(remove, &QCheckBox::toggled, window, [window](bool checked) { window->RemoveOriginals = checked; });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(remove, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Writes the pages of `rows` into `target`; reports and returns false when
// the file could not be written completely.
bool MergePages(Tfrm_Main* window, const QList<int>& rows, const QString& target, int kind, const QString& caption,
                quillow::BlackWhitePages blackWhite = quillow::BlackWhitePages::AsTheyAre)
{
    QStringList workingCopies;
    for (int row : rows)
        workingCopies.append(WorkingCopyOf(window->lv_Images->item(row)));
    quillow::MergeOutcome outcome;
    {
        const WaitCursor wait;
        outcome = quillow::WriteMultipageFile(target, kind, workingCopies, blackWhite);
    }
    if (outcome.status == quillow::MergeStatus::Written)
        return true;
    const QString detail = outcome.status == quillow::MergeStatus::CannotBegin ? QString::number(outcome.beginError)
                                                                               : outcome.error;
    QMessageBox::warning(window, caption, Tfrm_Main::tr("Unable to create %1 Error:%2").arg(target, detail));
    return false;
}

// Recognises the gathered pages into `target` on a worker thread while the
// progress dialog steps per page; Cancel there ends the run. Its result.
int RecognizeWithProgress(const QString& languageCode, const QString& tiff, const QString& target, int pageCount)
{
    std::atomic<bool> cancel{false};
    // Queued calls to this object die with it, so none reaches a later run's dialog.
    QObject run;
    glyphkit::PdfRunObserver observer;
    observer.cancel = &cancel;
    observer.pageDone = [&run](int done, int) {
        if (done > 0)
            QMetaObject::invokeMethod(&run, [] { frm_Progress->StepProgress(); }, Qt::QueuedConnection);
    };
    int result = glyphkit::OcrProcessingFailed;
    std::thread worker([&] {
        result = quillow::RecognizeToPdf(languageCode, tiff, target, observer);
        QMetaObject::invokeMethod(&run, [] { if (frm_Progress->isVisible()) frm_Progress->accept(); },
                                  Qt::QueuedConnection);
    });
    const QMetaObject::Connection cancelling =
        QObject::connect(frm_Progress, &Tfrm_Progress::CancelRequested, &run, [&cancel] { cancel = true; });
    frm_Progress->ShowProgressModal(recognition::BatchCaption(recognition::BatchKind::Recognize), pageCount);
    QObject::disconnect(cancelling);
    const WaitCursor wait;  // a cancelled page may take a moment to stop
    worker.join();
    return result;
}

// The pages gathered in the temporary TIFF (black and white as grey), then
// recognised into `target`; reports and returns false on any failure.
bool MakeSearchablePdf(Tfrm_Main* window, const QList<int>& rows, const QString& target)
{
    const QString tiff = quillow::SearchableTiffPath();
    if (!MergePages(window, rows, tiff, scankit::MultipageTiff, Tfrm_Main::tr("PDF Error"),
                    quillow::BlackWhitePages::AsGrey))
        return false;
    const QString language = quillow::OcrLanguageCode(frm_PDFDialog->cmb_Lang->currentText());
    const int result = RecognizeWithProgress(language, tiff, target, int(rows.size()));
    // The gathered pages are copies of scanned documents: none stays behind.
    QFile::remove(tiff);
    QString message = quillow::RecognizeToPdfMessage(result, language, target);
    if (result == glyphkit::PdfWritten) {
        const QString problem = quillow::MergedFileProblem(target, int(rows.size()));
        if (problem.isEmpty())
            return true;
        message = Tfrm_Main::tr("Unable to create %1 Error:%2").arg(target, problem);
    }
    if (!message.isEmpty())
        QMessageBox::warning(window, Tfrm_Main::tr("PDF Error"), message);
    return false;
}

// Deletes the files of the merged pages and removes the items that leave.
void RemoveMergedPages(Tfrm_Main* window, const QList<int>& rows, const QString& merged,
                       quillow::UndeletablePage undeletable)
{
    QListWidget* list = window->lv_Images;
    QList<quillow::MergedPage> pages;
    for (int row : rows)
        pages.append({FinalPathOf(list->item(row)), WorkingCopyOf(list->item(row))});
    const QList<bool> leaves = quillow::DeleteMergedOriginals(pages, merged, undeletable);
    list->setUpdatesEnabled(false);
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (leaves[i])
            delete list->takeItem(rows[i]);
    }
    list->setUpdatesEnabled(true);
}

}  // namespace

void Tfrm_Main::ConnectMultipage()
{
    connect(Action_Tiff, &QAction::triggered, this, &Tfrm_Main::Action_TiffExecute);
    connect(Action_PDF, &QAction::triggered, this, &Tfrm_Main::Action_PDFExecute);
    edt_FNTemplate->installEventFilter(this);
}

void Tfrm_Main::Action_TiffExecute()
{
    SetDropDownAction(Action_Tiff);
    if (lv_Images->count() == 0)
        return;
    RemoveOriginals = false;
    const QString target = AskTiffPath(this);
    if (target.isEmpty())
        return;
    // The user's compression, not whatever the last write on this thread used.
    ApplyTiffCompression();
    const QList<int> rows = AllRows(lv_Images);
    if (!MergePages(this, rows, target, scankit::MultipageTiff, tr("Save As")))
        return;
    if (RemoveOriginals)
        RemoveMergedPages(this, rows, target, quillow::UndeletablePage::Stays);
    lv_ImagesChange();
    lv_ImagesSelectItem();
}

void Tfrm_Main::Action_PDFExecute()
{
    SetDropDownAction(Action_PDF);
    if (lv_Images->count() == 0)
        return;
    frm_PDFDialog->Prepare(edt_Destination->text());
    if (frm_PDFDialog->exec() != QDialog::Accepted)
        return;
    const QString target = quillow::WithPdfExtension(frm_PDFDialog->SelectedPDFPath);
    const QList<int> rows = PdfPageRows(this);
    if (rows.isEmpty())
        return;
    if (frm_PDFDialog->cb_SearchablePDF->isChecked()) {
        if (!MakeSearchablePdf(this, rows, target))
            return;
    } else {
        scankit::SetJpegQuality(frm_PDFDialog->TrackBar1->value());
        if (!MergePages(this, rows, target, scankit::MultipagePdf, tr("PDF Error")))
            return;
    }
    if (frm_PDFDialog->cb_Delete->isChecked())
        RemoveMergedPages(this, rows, target, quillow::UndeletablePage::Leaves);
    lv_ImagesChange();
    lv_ImagesSelectItem();
    if (frm_PDFDialog->cb_Open->isChecked())
        OpenOnDesktop(QUrl::fromLocalFile(target), this);
}

void Tfrm_Main::edt_FNTemplateMouseEnter()
{
    const QPoint anchor = quillow::TemplateBalloonAnchor(edt_FNTemplate->mapToGlobal(QPoint(0, 0)),
                                                         edt_FNTemplate->size(), edt_FNTemplate->screen()->geometry().height());
    QToolTip::showText(anchor,
                       tr("<#> - sequence number\n<D> - current date in  YYYY-MM-DD format\n"
                          "<T> - current time in HH-MM-SS 24H format"),
                       edt_FNTemplate);
}

void Tfrm_Main::edt_FNTemplateMouseLeave()
{
    QToolTip::hideText();
}
