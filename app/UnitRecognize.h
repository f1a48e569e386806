#pragma once
// The text-recognition window: its own copy of the main window's pages, the
// selected page's image with its blocks, the page's text, and the batches
// (despeckle, layout, recognise) that run over all pages. The pages, their
// records and the batches live in recognition::RecognitionSession; the
// window shows them and passes the user's edits on.
#include <recognition/BatchKind.h>
#include <recognition/RecognitionSession.h>
#include <recognition/TextSaveName.h>

#include <QTimer>

#include "TranslatedDialog.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolBar;
class QWidget;

namespace recognition {
class BlockEditorView;
}

class Tfrm_Recognize : public TranslatedDialog {
    Q_OBJECT
public:
    explicit Tfrm_Recognize(QWidget* parent = nullptr);
    ~Tfrm_Recognize() override;

    // Rebuilds the window from the main window's list and prepares its pages.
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

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void CreateActions();
    void CreateControls();
    QWidget* CreateBlockPanel();
    QWidget* CreateTextPanel();

    void RunBatch(recognition::BatchKind kind);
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
    // The text file to save to, or empty when the user cancels.
    QString AskSavePath();

    std::unique_ptr<recognition::RecognitionSession> session_;
    QTimer stoppingPoll_;     // follows a cancelled batch until its workers have ended
    bool settingEditor_ = false;  // the editor's text is being set from a record
};
