/*
 * Drives the recognition dialog: it takes pages from the host, runs batches on them through the
 * session and shows the selected page's image, blocks and text for correction. On show, FormShow
 * fills the list and opens the session, then queues the preparation. Row n of the list stands for
 * page n of the session, so both must be filled and shortened together, whereas text documents are
 * keyed by page id. Batch results arrive in PageDone, user edits flow back through RichEdit1Change
 * and StoreBlocks, and settingEditor_ tells the program's own text changes from typing.
 */
#include "UnitRecognize.h"

#include <recognition/EditorText.h>
#include <recognition/LanguageChoice.h>
#include <recognition/LanguageModels.h>
#include <recognition/PageImages.h>
#include <recognition/PageNumbers.h>
#include <recognition/PageRecord.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTextDocument>

#include "BlockEditorView.h"
#include "UnitProgress.h"
#include "core/settings/Languages.h"
#include "core/settings/SettingsKey.h"

#include <paths/TemporaryFolder.h>

Tfrm_Recognize::Tfrm_Recognize(RecognitionHost& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      session_(std::make_unique<recognition::RecognitionSession>()),
      noPageText_(recognition::NewPlainTextDocument())
{
    setObjectName(QStringLiteral("frm_Recognize"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(754, 540);
    CreateActions();
    CreateControls();
    RetranslateUi();
    connect(session_.get(), &recognition::RecognitionSession::PageDone, this, &Tfrm_Recognize::PageDone);
    RichEdit1->installEventFilter(this);
    ShowPageText(-1);
    UpdateActions();
}

// The editor lets go of the page's document before the documents go.
Tfrm_Recognize::~Tfrm_Recognize()
{
    // Members such as pageTexts_ are destroyed before the child widgets, so the editor must be
    // detached first; its signals are blocked so that the swap runs no handler of a window being
    // destroyed.
    const QSignalBlocker quiet(RichEdit1);
    RichEdit1->setDocument(nullptr);
}

void Tfrm_Recognize::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void Tfrm_Recognize::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not reload the pages.
    if (!event->spontaneous()) {
        if (!lastGeometry_.isEmpty())
            restoreGeometry(lastGeometry_);
        FormShow();
    }
    QDialog::showEvent(event);
}

void Tfrm_Recognize::done(int result)
{
    // Kept for the next showEvent, and taken while the window is still as the user left it.
    lastGeometry_ = saveGeometry();
    FormClose();
    QDialog::done(result);
}

void Tfrm_Recognize::reject()
{
    // Esc and the close box both arrive here; on a refusal the dialog stays open, and otherwise
    // QDialog::reject goes on to done.
    if (MayDiscardText())
        QDialog::reject();
}

// True means closing may go on. Choosing to save counts only if SaveAllPages returns true, and
// Cancel or dismissing the box keeps the window open.
bool Tfrm_Recognize::MayDiscardText()
{
    if (!session_->HasUnsavedText())
        return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("Some pages hold text that has not been saved.\nDo you want to save all pages before closing?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(tr("&Save all pages"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAllPages();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

// Ctrl+Tab leaves the editor, where Tab types a tab.
bool Tfrm_Recognize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab usually arrives as Key_Backtab, so both that key and a Shift modifier mean
        // backwards. When the focus moves, the true result keeps the key from the editor.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && key->modifiers().testFlag(Qt::ControlModifier))
            return focusNextPrevChild(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
    }
    return QDialog::eventFilter(watched, event);
}

void Tfrm_Recognize::FormShow()
{
    lv_ImagesOCR->clear();
    BlankViewer();
    // Paths are collected in the same order as the rows, which makes a row number usable as a
    // session index.
    QStringList workingCopies;
    for (RecognitionPage& page : host_.RecognitionPages()) {
        workingCopies.append(page.workingCopy);
        // Numbered like prepared pages, also while preparation has not reported.
        page.row->setText(QString::number(lv_ImagesOCR->count() + 1));
        // The list takes ownership of the item, so the page gives it up.
        lv_ImagesOCR->addItem(page.row.release());
    }
    if (!session_->Open(workingCopies, paths::TempFolder()))
        QMessageBox::critical(this, windowTitle(), tr("Unable to create a folder in %1").arg(paths::TempFolder()));

    const SettingsKey key;
    const int index = recognition::LanguageIndexOnShow(key.Int(QStringLiteral("RLang")),
                                                       TranslationDispatcher::Instance().Language(),
                                                       LanguageListAction->currentIndex());
    LanguageListAction->setCurrentIndex(index);
    // Called directly so that the session gets its language code even when the index did not
    // change.
    LanguageListActionItemSelected();
    UpdateActions();
    // After the window is on the screen: the preparation's progress shows over it.
    QMetaObject::invokeMethod(this, &Tfrm_Recognize::StartPreparation, Qt::QueuedConnection);
}

void Tfrm_Recognize::StartPreparation()
{
    // A missing model is only reported here; the preparation is started all the same.
    if (!recognition::ModelExists(session_->ModelFolder(), QStringLiteral("eng")))
        QMessageBox::critical(this, windowTitle(),
                              tr("Unable to load language model files") + QLatin1Char('\n') + tr("Searched in:") +
                                  QLatin1Char('\n') + recognition::ModelSearchFolders(session_->ModelFolder()).join(QLatin1Char('\n')));
    RunBatch(recognition::BatchKind::Prepare);
}

void Tfrm_Recognize::FormClose()
{
    session_->Close();
    // The viewer is blanked before the documents are cleared, because the editor may still show
    // one of them.
    BlankViewer();
    pageTexts_.Clear();
    SettingsKey().SetInt(QStringLiteral("RLang"), LanguageListAction->currentIndex());
}

void Tfrm_Recognize::RunBatch(recognition::BatchKind kind)
{
    // Inside the class the plain name finds this method, so :: is needed to reach the free
    // function, which returns when the progress dialog has closed.
    AfterBatch(kind, ::RunBatch(*session_, kind, host_.BatchProgress()));
}

void Tfrm_Recognize::AfterBatch(recognition::BatchKind kind, bool started)
{
    // The selected page has shown its results as they came.
    if (SelectedPage() < 0 && lv_ImagesOCR->count() > 0)
        lv_ImagesOCR->setCurrentRow(0);
    UpdateActions();
    // A started batch with fewer reports than pages was cut short, for example at 3 of 10; tr
    // fills %n with the 3 and arg fills %1 with the 10.
    if (started && session_->ReportedCount() < session_->PageCount())
        QMessageBox::information(this, windowTitle(),
                                 recognition::BatchCaption(kind) + QLatin1Char('\n') +
                                     tr("Cancelled after %n of %1 pages.", nullptr, session_->ReportedCount())
                                         .arg(session_->PageCount()));
}

// Counts again after the batch, so pages left unprepared, by a cancel for instance, stop the
// command that asked. With no pages, 0 equals 0 and the answer is true.
bool Tfrm_Recognize::EnsurePrepared()
{
    if (session_->PreparedCount() < session_->PageCount())
        RunBatch(recognition::BatchKind::Prepare);
    return session_->PreparedCount() == session_->PageCount();
}

void Tfrm_Recognize::ActionDespeckleExecute()
{
    if (EnsurePrepared())
        RunBatch(recognition::BatchKind::Despeckle);
}

void Tfrm_Recognize::ActionLayoutExecute()
{
    // The question comes first, so a No costs no preparation run.
    if (MayReplaceEditedBlocks() && EnsurePrepared())
        RunBatch(recognition::BatchKind::Layout);
}

void Tfrm_Recognize::ActionRecognizeExecute()
{
    if (MayReplaceTypedText() && EnsurePrepared())
        RunBatch(recognition::BatchKind::Recognize);
}

bool Tfrm_Recognize::MayReplaceTypedText()
{
    const std::vector<int> pages = session_->PagesWithTypedText();
    // tr fills in %n, while %1 stays open for MayReplaceHandWork, which puts the page numbers
    // there.
    return MayReplaceHandWork(pages, tr("Recognition replaces the text typed or changed by hand on %n page(s): %1.\n"
                                        "Do you want to recognize the pages anyway?",
                                        nullptr, int(pages.size())));
}

bool Tfrm_Recognize::MayReplaceEditedBlocks()
{
    const std::vector<int> pages = session_->PagesWithEditedBlocks();
    return MayReplaceHandWork(pages, tr("Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.\n"
                                        "Do you want to analyze the layout anyway?",
                                        nullptr, int(pages.size())));
}

bool Tfrm_Recognize::MayReplaceHandWork(const std::vector<int>& pages, const QString& question)
{
    // No affected pages means no question and a yes.
    return pages.empty() || SaysYes(question.arg(recognition::PageNumberList(pages)));
}

bool Tfrm_Recognize::MayDeletePage(int index)
{
    return !session_->HasUnsavedText(index) ||
           SaysYes(tr("Page %1 holds text that has not been saved.\nDo you want to delete the page with its text?")
                       .arg(index + 1));
}

// The work at stake stays on Enter.
bool Tfrm_Recognize::SaysYes(const QString& question)
{
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void Tfrm_Recognize::PageDone(recognition::BatchKind kind, int index)
{
    RefreshOCRItem(index);
    // Shown or not, undo on the page brings back what it held before.
    if (kind == recognition::BatchKind::Recognize)
        SyncedPageText(index);
    if (index != SelectedPage())
        return;
    // New images need a full reload, a new layout only its blocks. Recognized text needs nothing
    // more here, because the editor already shows the document that SyncedPageText has just
    // updated.
    switch (kind) {
    case recognition::BatchKind::Prepare:
    case recognition::BatchKind::Despeckle: ShowSelectedPage(); break;
    case recognition::BatchKind::Layout: iv32_Blocks->ShowBlocks(session_->Page(index).record.blocks); break;
    case recognition::BatchKind::Recognize: break;
    }
    UpdateActions();
}

int Tfrm_Recognize::SelectedPage() const
{
    const QList<QListWidgetItem*> selected = lv_ImagesOCR->selectedItems();
    return selected.isEmpty() ? -1 : lv_ImagesOCR->row(selected.constFirst());
}

void Tfrm_Recognize::RefreshOCRItem(int index)
{
    if (index < 0 || index >= session_->PageCount() || index >= lv_ImagesOCR->count())
        return;
    const recognition::SessionPage& page = session_->Page(index);
    if (!page.prepared)
        return;
    QListWidgetItem* item = lv_ImagesOCR->item(index);
    item->setText(QString::number(index + 1));
    // In the thumbnail's own format the icon shares the page's thumbnail
    // instead of holding a 32-bit copy of it.
    item->setIcon(QPixmap::fromImage(page.thumbnail, Qt::NoFormatConversion));
    // Height comes first: an image 1700 wide and 2200 high reads 2200 x 1700.
    const QString sizeHint = tr("Image size: ") + QString::number(page.imageSize.height()) + QStringLiteral(" x ") +
                             QString::number(page.imageSize.width());
    host_.SetPreparedPage(*item, page.imagePath, sizeHint);
    item->setToolTip(sizeHint);
}

void Tfrm_Recognize::ShowSelectedPage()
{
    const int index = SelectedPage();
    if (index < 0 || index >= session_->PageCount()) {
        BlankViewer();
    } else {
        const recognition::SessionPage& page = session_->Page(index);
        iv32_Blocks->ShowPage(recognition::ReadPageImage(page.imagePath), page.record.blocks);
        ShowPageText(index);
    }
    UpdateActions();
}

void Tfrm_Recognize::BlankViewer()
{
    iv32_Blocks->Blank();
    ShowPageText(-1);
}

void Tfrm_Recognize::ShowPageText(int index)
{
    // While this is set, RichEdit1Change does not take the swap for typing. The rollback restores
    // the previous value, so the nested one in SyncedPageText leaves the flag set until this
    // method ends.
    const QScopedValueRollback setting(settingEditor_, true);
    QTextDocument* text = index < 0 ? noPageText_.get() : SyncedPageText(index);
    if (RichEdit1->document() != text) {
        // The editor displays a document in the document's own default font, so it is given the
        // editor's first.
        text->setDefaultFont(RichEdit1->font());
        RichEdit1->setDocument(text);
    }
    // Without a page, typing would go nowhere.
    RichEdit1->setReadOnly(index < 0);
    // Both calls read the read-only flag, so they must follow setReadOnly.
    UpdateEditorHint();
    UpdateEditCommands();
}

// Also called for pages that are not on screen, whose documents are then created or updated
// without touching the editor.
QTextDocument* Tfrm_Recognize::SyncedPageText(int index)
{
    const QScopedValueRollback setting(settingEditor_, true);
    const recognition::SessionPage& page = session_->Page(index);
    return pageTexts_.Synced(page.id, page.record.text);
}

void Tfrm_Recognize::UpdateEditorHint()
{
    RichEdit1->setPlaceholderText(RichEdit1->isReadOnly() ? tr("Select a page to see and edit its text.") : QString());
}

// Like standard edit commands, each is available only when it would do something.
void Tfrm_Recognize::UpdateEditCommands()
{
    const bool editable = !RichEdit1->isReadOnly();
    const bool selection = RichEdit1->textCursor().hasSelection();
    EditCut1->setEnabled(editable && selection);
    EditDelete1->setEnabled(editable && selection);
    EditCopy1->setEnabled(selection);
    EditPaste1->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    EditUndo1->setEnabled(editable && RichEdit1->document()->isUndoAvailable());
    EditSelectAll1->setEnabled(!RichEdit1->document()->isEmpty());
}

void Tfrm_Recognize::UpdateActions()
{
    const bool selected = SelectedPage() >= 0;
    for (QAction* pageEdit : {ActionImgdel, ActionImgLeft, ActionImgRight})
        pageEdit->setEnabled(selected);
    iv32_Blocks->SetEditable(selected);
    // Saving one page depends on the visible text in the editor, saving all on what the session
    // holds.
    ActionEdtSave->setEnabled(recognition::HasVisibleText(RichEdit1->toPlainText()));
    ActionSaveAll->setEnabled(HasRecognizedText());
    // Must follow setEnabled, because the hint is chosen by the enabled state.
    UpdateSaveAllHint();
}

// A greyed command says why it is greyed.
void Tfrm_Recognize::UpdateSaveAllHint()
{
    ActionSaveAll->setToolTip(ActionSaveAll->isEnabled()
                                  ? tr("Save all recognized text to editable file")
                                  : tr("No page holds text yet: recognize the pages or type their text first"));
}

bool Tfrm_Recognize::HasRecognizedText() const
{
    return session_->HasRecognizedText();
}

QString Tfrm_Recognize::LanguageCode() const
{
    return session_->LanguageCode();
}

void Tfrm_Recognize::LanguageListActionItemSelected()
{
    const QStringList codes = recognition::LanguageCodes();
    const int index = LanguageListAction->currentIndex();
    // An index outside the known codes, such as -1 for no choice, leaves the session's language as
    // it was.
    if (index >= 0 && index < codes.size())
        session_->SetLanguageCode(codes.at(index));
}

// Every change of the editor's text by the user goes into the page's record,
// an emptied editor included.
void Tfrm_Recognize::RichEdit1Change()
{
    const int index = SelectedPage();
    if (index >= 0 && !settingEditor_) {
        // Record and document get the same lines, so the next SyncedPageText sees no difference
        // and does not replace what the user typed.
        const QStringList lines = recognition::EditorLines(RichEdit1->toPlainText());
        session_->SetText(index, lines);
        pageTexts_.Edited(session_->Page(index).id, lines);
    }
    UpdateActions();
}

void Tfrm_Recognize::StoreBlocks()
{
    const int index = SelectedPage();
    if (index >= 0)
        session_->SetBlocks(index, iv32_Blocks->Blocks());
}

void Tfrm_Recognize::ActionImgdelExecute()
{
    const int index = SelectedPage();
    if (index < 0 || !MayDeletePage(index))
        return;
    // Read before RemovePage: removing page 2 of 5 moves page 3 into its index, and the id found
    // there would be another page's.
    const int id = session_->Page(index).id;
    session_->RemovePage(index);
    {
        // While its item goes, the list would select a neighbour whose
        // record has already moved down.
        const QSignalBlocker quiet(lv_ImagesOCR);
        // takeItem hands the item over without freeing it, so it is deleted here.
        delete lv_ImagesOCR->takeItem(index);
        lv_ImagesOCR->clearSelection();
    }
    // The editor must let go of the page's document before Remove destroys it. The list's signals
    // were blocked above, so the view is blanked by hand.
    BlankViewer();
    pageTexts_.Remove(id);
    for (int row = 0; row < lv_ImagesOCR->count(); ++row)
        lv_ImagesOCR->item(row)->setText(QString::number(row + 1));
    UpdateActions();
}

void Tfrm_Recognize::ActionImgLeftExecute()
{
    TurnSelectedPage(-1);
}

void Tfrm_Recognize::ActionImgRightExecute()
{
    TurnSelectedPage(1);
}

void Tfrm_Recognize::TurnSelectedPage(int quarterTurns)
{
    if (SelectedPage() < 0 || !EnsurePrepared())
        return;
    // Read after EnsurePrepared, which may run a modal batch with its own event loop.
    const int index = SelectedPage();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool turned = session_->RotatePage(index, quarterTurns, &error);
    // Restored before the error box, so that the box does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!turned) {
        QApplication::setActiveWindow(this);
        raise();
        QMessageBox::information(this, windowTitle(), error);
        return;
    }
    RefreshOCRItem(index);
    ShowSelectedPage();
}

void Tfrm_Recognize::ActionAddExecute()
{
    // Add and Remove exclude each other; unchecking the active one returns the view to Select.
    ActionDel->setChecked(false);
    iv32_Blocks->SetMode(ActionAdd->isChecked() ? recognition::BlockEditMode::Add : recognition::BlockEditMode::Select);
}

void Tfrm_Recognize::ActionDelExecute()
{
    ActionAdd->setChecked(false);
    iv32_Blocks->SetMode(ActionDel->isChecked() ? recognition::BlockEditMode::Remove : recognition::BlockEditMode::Select);
}

void Tfrm_Recognize::ActionZoomInExecute()
{
    iv32_Blocks->ZoomIn();
}

void Tfrm_Recognize::ActionZoomOutExecute()
{
    iv32_Blocks->ZoomOut();
}
