/*
 * Runs a recognition batch under a modal progress dialog that the caller supplies. RunBatch starts
 * the batch, ties the session's signals to the dialog and blocks in exec, whose event loop keeps
 * the window responsive. A page that reports, done or failed, calls StepProgress, which accepts
 * the dialog at the last one; cancelling goes the other way, from reject through CancelRequested
 * to the session. Afterwards the ties are cut and failed pages are named in a warning.
 */
#include "UnitProgress.h"

#include <recognition/RecognitionSession.h>

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

Tfrm_Progress::Tfrm_Progress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      lbl_Info(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      btn_Cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frm_Progress"));
    setFixedSize(307, 105);
    QFont tahoma(QStringLiteral("Tahoma"));
    // A pixel size keeps the text in proportion to the fixed pixel geometry of the controls.
    tahoma.setPixelSize(11);
    setFont(tahoma);
    lbl_Info->setObjectName(QStringLiteral("lbl_Info"));
    lbl_Info->setGeometry(24, 16, 265, 16);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(18, 36, 271, 24);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    btn_Cancel->setGeometry(214, 67, 75, 25);
    // Otherwise Enter could press Cancel, as dialogs do with auto-default buttons.
    btn_Cancel->setAutoDefault(false);
    connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_Progress::reject);
    RetranslateUi();
}

void Tfrm_Progress::RetranslateUi()
{
    setWindowTitle(tr("Processing..."));
    btn_Cancel->setText(tr("Cancel"));
}

void Tfrm_Progress::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void Tfrm_Progress::showEvent(QShowEvent* event)
{
    lbl_Info->setText(InfoText);
    ProgressBar1->setMaximum(StepTotal);
    ProgressBar1->setValue(0);
    StepCount = 0;
    QDialog::showEvent(event);
}

void Tfrm_Progress::ShowProgressModal(const QString& caption, int total)
{
    InfoText = caption;
    StepTotal = total;
    exec();
}

void Tfrm_Progress::StepProgress()
{
    StepCount++;
    ProgressBar1->setValue(StepCount);
    // With a total of 3, the third report closes the dialog.
    if (StepCount >= StepTotal)
        accept();
}

// Esc, the Cancel button and the close box all end up here.
void Tfrm_Progress::reject()
{
    // Emitted before the dialog closes, while RunBatch still has the session connected.
    emit CancelRequested();
    QDialog::reject();
}

bool RunBatch(recognition::RecognitionSession& session, recognition::BatchKind kind, Tfrm_Progress& dialog)
{
    QWidget* owner = dialog.parentWidget();
    QString refusal;
    if (!session.StartBatch(kind, &refusal)) {
        // An empty refusal leaves nothing to tell, so the caller just gets false.
        if (!refusal.isEmpty())
            QMessageBox::critical(owner, QString(), refusal);
        return false;
    }
    QStringList failures;
    // The connections are kept so they can be cut after the run: the dialog can serve later
    // batches, where left-over ones would count each page twice, and the lambda writes to
    // failures, which lives only in this call.
    const QList<QMetaObject::Connection> connections{
        QObject::connect(&session, &recognition::RecognitionSession::PageDone, &dialog, &Tfrm_Progress::StepProgress),
        QObject::connect(&session, &recognition::RecognitionSession::PageFailed, &dialog,
                         &Tfrm_Progress::StepProgress),
        QObject::connect(&session, &recognition::RecognitionSession::BatchFinished, &dialog,
                         [&failures](recognition::BatchKind, const QStringList& failed) { failures = failed; }),
        QObject::connect(&dialog, &Tfrm_Progress::CancelRequested, &session,
                         [&session] { session.Cancel(); }),
    };
    dialog.ShowProgressModal(recognition::BatchCaption(kind), session.PageCount());
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    if (!failures.isEmpty())
        QMessageBox::warning(owner, QString(),
                             Tfrm_Progress::tr("These pages could not be processed:") + QLatin1Char('\n') +
                                 failures.join(QLatin1Char('\n')));
    return true;
}
