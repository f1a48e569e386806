#pragma once
// The text-recognition window: its own copy of the main window's pages, the
// selected page's image with its blocks, the page's text, and the batches
// (despeckle, layout, recognise) that run over all pages. The pages, their
// records and the batches live in recognition::RecognitionSession; the
// window shows them and passes the user's edits on.
#include <recognition/BatchKind.h>
#include <recognition/RecognitionSession.h>
#include <recognition/TextSaveName.h>

#include "PageTexts.h"
#include "RecognitionHost.h"

#include <QDialog>

class QAction;
class QComboBox;
class QEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTextDocument;
class QToolBar;
class QWidget;

namespace recognition {
class BlockEditorView;
}

class Tfrm_Recognize : public QDialog {
    Q_OBJECT
public:
    Tfrm_Recognize(RecognitionHost& host, QWidget* parent = nullptr);
    ~Tfrm_Recognize() override;

    // Rebuilds the window from the host's pages and prepares them.
    void FormShow();
    // Discards the pages and their prepared copies and stores "RLang".
    void FormClose();

    bool HasRecognizedText() const;
    QString LanguageCode() const;
    recognition::RecognitionSession& Session() { return *session_; }
    // The page selected in the list, or -1.
    int SelectedPage() const;

    void ActionDespeckleExecute();
    void ActionLayoutExecute();
    void ActionRecognizeExecute();
    void ActionSaveAllExecute();
    void ActionEdtSaveExecute();
    void ActionImgdelExecute();
    void ActionImgLeftExecute();
    void ActionImgRightExecute();
    void ActionAddExecute();
    void ActionDelExecute();
    void ActionZoomInExecute();
    void ActionZoomOutExecute();
    void LanguageListActionItemSelected();

    QToolBar* ActionToolBar1 = nullptr;
    QToolBar* ActionToolBar2 = nullptr;
    QToolBar* ActionToolBar3 = nullptr;
    QToolBar* ActionToolBar4 = nullptr;
    QLabel* lbl_Language = nullptr;
    QComboBox* LanguageListAction = nullptr;
    QWidget* Panel1 = nullptr;
    QListWidget* lv_ImagesOCR = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    recognition::BlockEditorView* iv32_Blocks = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel4 = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QMenu* PopupMenuTextBox = nullptr;

    QAction* ActionDespeckle = nullptr;
    QAction* ActionLayout = nullptr;
    QAction* ActionRecognize = nullptr;
    QAction* ActionSaveAll = nullptr;
    QAction* ActionImgdel = nullptr;
    QAction* ActionImgLeft = nullptr;
    QAction* ActionImgRight = nullptr;
    QAction* ActionEdtSave = nullptr;
    QAction* ActionAdd = nullptr;
    QAction* ActionDel = nullptr;
    QAction* ActionZoomIn = nullptr;
    QAction* ActionZoomOut = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* EditSelectAll1 = nullptr;
    QAction* EditUndo1 = nullptr;
    QAction* EditDelete1 = nullptr;

    // Esc and the close box: asks first while some page's text is unsaved.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RetranslateUi();
    void CreateActions();
    void CreateControls();
    QWidget* CreateBlockPanel();
    QWidget* CreateTextPanel();

    void RunBatch(recognition::BatchKind kind);
    // Says how far a cancelled batch got and shows a page again.
    void AfterBatch(recognition::BatchKind kind, bool started);
    // Save all pages / Discard / Cancel; true when the window may close.
    bool MayDiscardText();
    // Ask before recognition replaces text typed by hand, or layout analysis
    // blocks drawn by hand, naming the pages; true to go on.
    bool MayReplaceTypedText();
    bool MayReplaceEditedBlocks();
    // The question (%1 for the page numbers) when there are pages; true to go on.
    bool MayReplaceHandWork(const std::vector<int>& pages, const QString& question);
    // Asks before a page with unsaved text goes; true to go on.
    bool MayDeletePage(int index);
    // A Yes/No question whose answer on Enter is No; true for Yes.
    bool SaysYes(const QString& question);
    // False when nothing was saved (no text, cancelled or failed).
    bool SaveAllPages();
    // The editor shows the page's own text with its own undo history (-1: no
    // page, and then it takes no input). A text the page's record got from
    // elsewhere replaces the shown one as an edit the user can undo.
    void ShowPageText(int index);
    QTextDocument* SyncedPageText(int index);
    void UpdateEditorHint();
    void UpdateEditCommands();
    void MakeToolBarsReachable();
    void StartPreparation();
    // Prepares again the pages whose preparation was cancelled; false when
    // some are still not prepared (the user cancelled again).
    bool EnsurePrepared();
    void PageDone(recognition::BatchKind kind, int index);
    void RefreshOCRItem(int index);
    void ShowSelectedPage();
    void BlankViewer();
    void TurnSelectedPage(int quarterTurns);
    void StoreBlocks();
    void RichEdit1Change();
    void UpdateActions();
    void UpdateSaveAllHint();
    // The text file to save to, or empty when the user cancels.
    QString AskSavePath();

    RecognitionHost& host_;
    std::unique_ptr<recognition::RecognitionSession> session_;
    recognition::PageTexts pageTexts_;
    std::unique_ptr<QTextDocument> noPageText_;
    bool settingEditor_ = false;  // the editor's text is being set from a record
    QByteArray lastGeometry_;     // size and place when last closed
};
