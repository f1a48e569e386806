#pragma once
// The modal dialog a recognition batch shows while its pages are worked on.
#include <recognition/BatchKind.h>

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace recognition {
class RecognitionSession;
}

class Tfrm_Progress : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Progress(QWidget* parent = nullptr);

    QString InfoText;
    int StepTotal = 0;
    int StepCount = 0;

    // Sets InfoText and StepTotal and shows the dialog modally until every
    // page has reported or the user cancels.
    void ShowProgressModal(const QString& caption, int total);
    // One more page has reported; closes the dialog at the last one.
    void StepProgress();

signals:
    // Cancel, Esc or the close box.
    void CancelRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void RetranslateUi();

    QLabel* lbl_Info;
    QProgressBar* ProgressBar1;
    QPushButton* btn_Cancel;
};

// Starts the session's batch of `kind` under the dialog. Without pages
// nothing happens; a refused start (a missing language model) and the pages
// that failed are told in one message box each. Returns when the dialog has
// closed: true when the batch started.
bool RunBatch(recognition::RecognitionSession& session, recognition::BatchKind kind, Tfrm_Progress& dialog);
