/*
 * Shows pages, blocks and text for recognition and turns the user's actions into calls on the
 * session, which holds the page data. Showing the window copies the main list, opens the session
 * and queues the preparation; batches then report page by page through PageDone, and closing ends
 * the session. A row of the list is also the page's index in the session, so the two must change
 * together. Removing pages, turning them and editing blocks stay disabled while the session still
 * has a batch running.
 */
#include "UnitRecognize.h"

#include <recognition/BlockGeometry.h>
#include <recognition/EditorText.h>
#include <recognition/LanguageChoice.h>
#include <recognition/LanguageModels.h>
#include <recognition/PageRecord.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "BlockEditorView.h"
#include "Forms.h"
#include "ImageItem.h"
#include "UnitMain.h"
#include "UnitProgress.h"
#include "core/Languages.h"
#include "core/SettingsKey.h"

#include <paths/TemporaryFolder.h>

namespace {

constexpr int kStoppingPollInterval = 100;  // ms

}  // namespace

// UpdateActions reads the list, the editor and the actions, which are null until CreateActions and
// CreateControls have run, so it comes last.
Tfrm_Recognize::Tfrm_Recognize(QWidget* parent)
    : TranslatedDialog(parent), session_(std::make_unique<recognition::RecognitionSession>())
{
    setObjectName(QStringLiteral("frm_Recognize"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(754, 540);
    CreateActions();
    CreateControls();
    RetranslateUi();
    connect(session_.get(), &recognition::RecognitionSession::PageDone, this, &Tfrm_Recognize::PageDone);
    stoppingPoll_.setInterval(kStoppingPollInterval);
    // Each tick refreshes the actions; UpdateActions itself stops the timer once the batch has
    // ended.
    connect(&stoppingPoll_, &QTimer::timeout, this, &Tfrm_Recognize::UpdateActions);
    UpdateActions();
}

Tfrm_Recognize::~Tfrm_Recognize() = default;

void Tfrm_Recognize::showEvent(QShowEvent* event)
{
    TranslatedDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Refilling the list then would throw away the user's work.
    if (!event->spontaneous())
        FormShow();
}

// QDialog's accept() and reject() both end here, so FormClose runs whichever way the user leaves
// the window.
void Tfrm_Recognize::done(int result)
{
    FormClose();
    TranslatedDialog::done(result);
}

void Tfrm_Recognize::FormShow()
{
    lv_ImagesOCR->clear();
    BlankViewer();
    QStringList workingCopies;
    for (int row = 0; row < frm_Main->lv_Images->count(); ++row) {
        const QListWidgetItem* page = frm_Main->lv_Images->item(row);
        workingCopies.append(WorkingCopyOf(page));
        // An item can belong to one list only, so this window takes a clone, and removing it later
        // leaves the main list alone.
        lv_ImagesOCR->addItem(page->clone());
    }
    if (!session_->Open(workingCopies, paths::TempFolder()))
        QMessageBox::critical(this, windowTitle(), tr("Unable to create a folder in %1").arg(paths::TempFolder()));

    const SettingsKey key;
    // The choice draws on the stored index, the interface language and the current entry.
    const int index = recognition::LanguageIndexOnShow(key.Int(QStringLiteral("RLang")),
                                                       TranslationDispatcher::Instance().Language(),
                                                       LanguageListAction->currentIndex());
    LanguageListAction->setCurrentIndex(index);
    // The combo box does not signal an index that stays the same, so the handler is called
    // directly to make sure the session gets its language code.
    LanguageListActionItemSelected();
    UpdateActions();
    // After the window is on the screen: the preparation's progress shows over it.
    QMetaObject::invokeMethod(this, &Tfrm_Recognize::StartPreparation, Qt::QueuedConnection);
}

void Tfrm_Recognize::StartPreparation()
{
    // A missing English model is only reported; the pages are prepared all the same.
    if (!recognition::ModelExists(session_->ModelFolder(), QStringLiteral("eng")))
        QMessageBox::critical(this, windowTitle(), tr("Unable to load language model files"));
    RunBatch(recognition::BatchKind::Prepare);
}

void Tfrm_Recognize::FormClose()
{
    // The timer stops first, so that no tick refreshes the actions from a closed session.
    stoppingPoll_.stop();
    session_->Close();
    // The stored value is a position in the language list, not a code, so reordering the list
    // changes its meaning.
    SettingsKey().SetInt(QStringLiteral("RLang"), LanguageListAction->currentIndex());
}

// Hands the batch to the free function of the same name, with the shared progress window. If the
// session is still busy afterwards, polling starts, so that page editing is enabled again when the
// last workers end.
void Tfrm_Recognize::RunBatch(recognition::BatchKind kind)
{
    ::RunBatch(*session_, kind, *frm_Progress);
    if (session_->BatchRunning())
        stoppingPoll_.start();
    UpdateActions();
}

bool Tfrm_Recognize::EnsurePrepared()
{
    // With 3 of 5 pages prepared the batch runs again; an empty session compares 0 with 0 and
    // passes without one.
    if (session_->PreparedCount() < session_->PageCount())
        RunBatch(recognition::BatchKind::Prepare);
    return session_->PreparedCount() == session_->PageCount();
}

void Tfrm_Recognize::ActionDespeckleExecute()
{
    // EnsurePrepared may itself run a batch. If that is cancelled, the despeckling does not start;
    // layout and recognition follow the same rule.
    if (EnsurePrepared())
        RunBatch(recognition::BatchKind::Despeckle);
}

void Tfrm_Recognize::ActionLayoutExecute()
{
    if (EnsurePrepared())
        RunBatch(recognition::BatchKind::Layout);
}

void Tfrm_Recognize::ActionRecognizeExecute()
{
    if (EnsurePrepared())
        RunBatch(recognition::BatchKind::Recognize);
}

void Tfrm_Recognize::PageDone(recognition::BatchKind kind, int index)
{
    // The list row is refreshed for whichever page has finished, the viewer only when that page is
    // selected.
    RefreshOCRItem(index);
    if (index != SelectedPage())
        return;
    switch (kind) {
    case recognition::BatchKind::Prepare:
    // Both kinds reload the image from the page's path, together with its blocks and text.
    case recognition::BatchKind::Despeckle: ShowSelectedPage(); break;
    case recognition::BatchKind::Layout: iv32_Blocks->ShowBlocks(session_->Page(index).record.blocks); break;
    case recognition::BatchKind::Recognize: {
        // Holds back the editor's change signal, so that text coming from the record is not
        // written back as a user's edit.
        const QSignalBlocker quiet(RichEdit1);
        RichEdit1->setPlainText(recognition::JoinedText(session_->Page(index).record));
        break;
    }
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
    // The index is checked against the session and the list, as both are read below.
    if (index < 0 || index >= session_->PageCount() || index >= lv_ImagesOCR->count())
        return;
    const recognition::SessionPage& page = session_->Page(index);
    // A page not yet prepared keeps the text and icon cloned from the main list.
    if (!page.prepared)
        return;
    QListWidgetItem* item = lv_ImagesOCR->item(index);
    item->setText(QString::number(index + 1));
    // In the thumbnail's own format the icon shares the page's thumbnail
    // instead of holding a 32-bit copy of it.
    item->setIcon(QPixmap::fromImage(page.thumbnail, Qt::NoFormatConversion));
    SetSubItem(item, 0, page.imagePath);
    // Height comes first: an image 2480 wide and 3508 high reads "3508 x 2480".
    SetSubItem(item, 1, tr("Image size: ") + QString::number(page.imageSize.height()) + QStringLiteral(" x ") +
                            QString::number(page.imageSize.width()));
    item->setToolTip(SubItem(item, 1));
}

void Tfrm_Recognize::ShowSelectedPage()
{
    const int index = SelectedPage();
    if (index < 0) {
        BlankViewer();
    } else {
        const recognition::SessionPage& page = session_->Page(index);
        iv32_Blocks->ShowPage(QImage(page.imagePath), page.record.blocks);
        const QSignalBlocker quiet(RichEdit1);
        RichEdit1->setPlainText(recognition::JoinedText(page.record));
    }
    UpdateActions();
}

void Tfrm_Recognize::BlankViewer()
{
    iv32_Blocks->Blank();
    // Without the blocker, clearing the view could store an empty text in the selected page's
    // record.
    const QSignalBlocker quiet(RichEdit1);
    RichEdit1->clear();
}

// Brings the actions in line with the selection, the text and the batch state. It has to run after
// a change to any of these, and the timer calls it while a batch is stopping.
void Tfrm_Recognize::UpdateActions()
{
    const bool stopping = session_->BatchRunning();
    if (!stopping)
        stoppingPoll_.stop();
    const bool selected = SelectedPage() >= 0;
    for (QAction* pageEdit : {ActionImgdel, ActionImgLeft, ActionImgRight})
        pageEdit->setEnabled(selected && !stopping);
    iv32_Blocks->SetEditable(selected && !stopping);
    // Saving the editor depends on the text on screen, saving all on the text held by the session.
    ActionEdtSave->setEnabled(recognition::HasVisibleText(RichEdit1->toPlainText()));
    ActionSaveAll->setEnabled(HasRecognizedText());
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
    // The combo box must list the languages in the order of LanguageCodes(). With no entry chosen
    // (-1) the session keeps its language.
    if (index >= 0 && index < codes.size())
        session_->SetLanguageCode(codes.at(index));
}

// Every change of the editor's text by the user goes into the page's record,
// an emptied editor included.
void Tfrm_Recognize::RichEdit1Change()
{
    // With no page selected there is no record to write to, and only the actions are refreshed.
    const int index = SelectedPage();
    if (index >= 0)
        session_->SetText(index, recognition::EditorLines(RichEdit1->toPlainText()));
    UpdateActions();
}

void Tfrm_Recognize::StoreBlocks()
{
    const int index = SelectedPage();
    // Replaces the blocks in the selected page's record with those now in the viewer.
    if (index >= 0)
        session_->SetBlocks(index, iv32_Blocks->Blocks());
}

void Tfrm_Recognize::ActionImgdelExecute()
{
    const int index = SelectedPage();
    if (index < 0 || session_->BatchRunning())
        return;
    // The session's page and the list's row go together, so that later rows still match their
    // indexes.
    session_->RemovePage(index);
    // takeItem hands the item over to the caller, which has to delete it.
    delete lv_ImagesOCR->takeItem(index);
    // Taking out the current row can make Qt select a neighbour; clearing the selection keeps the
    // list in step with the blank viewer.
    lv_ImagesOCR->clearSelection();
    BlankViewer();
    // Closes the gap in the numbers: after page 2 of 4 is removed, the old 3 and 4 become 2 and 3.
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

// The page's blocks turn with its image, so they keep framing the same text.
void Tfrm_Recognize::TurnSelectedPage(int quarterTurns)
{
    if (SelectedPage() < 0 || session_->BatchRunning() || !EnsurePrepared())
        return;
    // Read again, because EnsurePrepared may have run a whole batch since the first check.
    const int index = SelectedPage();
    // Size and blocks are copied before the rotation, since TurnedBlock needs the size of the
    // image on which the blocks were placed.
    const QSize before = session_->Page(index).imageSize;
    std::vector<recognition::BlockRect> blocks = session_->Page(index).record.blocks;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool turned = session_->RotatePage(index, quarterTurns, &error);
    QApplication::restoreOverrideCursor();
    // On failure the blocks and the list row stay as they were.
    if (!turned) {
        QApplication::setActiveWindow(this);
        raise();
        QMessageBox::information(this, windowTitle(), error);
        return;
    }
    for (recognition::BlockRect& block : blocks)
        block = recognition::TurnedBlock(block, before, quarterTurns);
    // The turned blocks must be in the record before ShowSelectedPage draws from it.
    session_->SetBlocks(index, std::move(blocks));
    RefreshOCRItem(index);
    ShowSelectedPage();
}

void Tfrm_Recognize::ActionAddExecute()
{
    // Add and Delete exclude each other; switching the active one off returns the viewer to
    // Select.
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
