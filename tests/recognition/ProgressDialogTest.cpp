// The progress dialog over a session with fake workers, as the user sees it.
#include "FakeWorkers.h"
#include "UnitProgress.h"

#include <recognition/RecognitionSession.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace recognition;
using recognition::test::FakeWorkers;

namespace {

QApplication* Application()
{
    // QApplication keeps references to argc and argv, so these are static and live as long as it
    // does. It is created on the first call and not deleted.
    static int argc = 1;
    static char name[] = "recognition_dialog_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Each test starts with three pages whose text is already "edited", so a page that a batch wrote
// to can be told from one it left alone. RunBatch blocks in a modal loop, so whatever has to
// happen during it must be set up beforehand with WhenShown or RecordMessages.
class ProgressDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app_);
        QStringList paths;
        for (int i = 1; i <= 3; i++)
            paths.append(QStringLiteral("/pages/%1.bmp").arg(i));
        ASSERT_TRUE(session_.Open(paths, temp_.path()));
        // Recognition doesn't start without a model file for the language. An empty one will do,
        // since the fake workers don't read it.
        QFile model(temp_.filePath(QStringLiteral("eng.tdat")));
        ASSERT_TRUE(model.open(QIODevice::WriteOnly));
        session_.SetModelFolder(temp_.path());
        for (int i = 0; i < 3; i++)
            session_.SetText(i, {QStringLiteral("edited")});
    }

    // Runs `act` once the dialog shows (or a message box comes up), inside the modal loop.
    void WhenShown(std::function<void()> act)
    {
        auto* poll = new QTimer(&dialog_);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, act] {
            if (QApplication::activeModalWidget()) {
                // Deleted later and not at once, because the connection holds the lambda that is
                // running, and act with it.
                poll->deleteLater();
                act();
            }
        });
        poll->start(10);
    }

    // Answers every message box that comes up, keeping its text.
    void RecordMessages()
    {
        auto* poll = new QTimer(app_);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            // The cast gives null for the progress dialog or when nothing is modal, so only
            // message boxes are answered. Without accept() the box's own loop would keep RunBatch
            // from returning.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages_.append(box->text());
                box->accept();
            }
        });
        poll->start(10);
        pollers_.append(poll);
    }
    // These timers belong to the application, which outlives the fixture their lambdas point to.
    void TearDown() override { qDeleteAll(pollers_); }

    QApplication* app_ = Application();  // before any widget
    QTemporaryDir temp_;
    std::shared_ptr<FakeWorkers> workers_ = std::make_shared<FakeWorkers>();
    RecognitionSession session_{workers_};
    Tfrm_Progress dialog_;
    QStringList messages_;
    QList<QTimer*> pollers_;
};

}  // namespace

TEST_F(ProgressDialog, StepsThroughThePagesAndClosesItself)
{
    QList<int> values;
    auto* bar = dialog_.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int v) { values.append(v); });
    QString label;
    // Held workers keep the batch from finishing before the poll gets to read the label.
    workers_->Hold(true);
    WhenShown([&] {
        label = dialog_.findChild<QLabel*>(QStringLiteral("lbl_Info"))->text();
        workers_->Hold(false);
    });
    RunBatch(session_, BatchKind::Recognize, dialog_);
    EXPECT_EQ(values, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(label, QStringLiteral("Text recognition"));
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.StepTotal, 3);
    EXPECT_EQ(session_.Page(2).record.text, QStringList{QStringLiteral("text of /pages/3.bmp")});
}

TEST_F(ProgressDialog, CancelEscAndTheCloseBoxAllStopTheBatch)
{
    const std::function<void(Tfrm_Progress&)> ways[] = {
        [](Tfrm_Progress& d) { d.findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click(); },
        [](Tfrm_Progress& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](Tfrm_Progress& d) { d.close(); },
    };
    for (const auto& way : ways) {
        workers_->Hold(true);
        WhenShown([&] {
            // Two workers are inside Run by now, so the stop hits a batch under way. The stop
            // request wakes them although they are still held, and they return no outcome.
            workers_->WaitUntilRunning(BatchKind::Recognize, 2);
            way(dialog_);
        });
        RunBatch(session_, BatchKind::Recognize, dialog_);
        EXPECT_FALSE(dialog_.isVisible());
        EXPECT_FALSE(session_.BatchRunning());
        workers_->Hold(false);
        // The workers end and queued events are delivered first, so a late result would show up in
        // the texts checked below.
        session_.WaitForWorkers();
        QApplication::processEvents();
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(session_.Page(i).record.text, QStringList{QStringLiteral("edited")}) << "page " << i + 1;
    }
}

TEST_F(ProgressDialog, AFailedPageClosesTheDialogAndIsNamed)
{
    // Pages count from 0 here and from 1 in the message, so index 1 is reported as page 2.
    workers_->FailOn(BatchKind::Layout, 1);
    RecordMessages();
    RunBatch(session_, BatchKind::Layout, dialog_);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(messages_, QStringList{QStringLiteral("These pages could not be processed:\nPage 2: engine failed")});
}

TEST_F(ProgressDialog, AMissingModelStopsBeforeTheStart)
{
    session_.SetLanguageCode(QStringLiteral("deu"));
    RecordMessages();
    bool shown = false;
    // Whichever timer fires first, shown stays false: this one finds the message box up without
    // the dialog, or the box is closed before it looks.
    WhenShown([&] { shown = dialog_.isVisible(); });
    RunBatch(session_, BatchKind::Recognize, dialog_);
    EXPECT_EQ(messages_, QStringList{QStringLiteral("The recognition model for Deutsch is not installed.\nIt comes with the package tesseract-ocr-deu.")});
    EXPECT_FALSE(shown);
    EXPECT_EQ(session_.Page(0).record.text, QStringList{QStringLiteral("edited")});
}
