// A scanner helper stopped in the middle of a page (a real, stopped process)
// holds neither the program nor the user: the window closes and the program
// ends, and while the scanner stays silent the status bar says so and Esc
// cancels at once.
#include "ChildProcesses.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "ScanTestSupport.h"
#include "main/UnitMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <signal.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kScriptedDevice[] = "Quillow Scripted scanner";

// The scanner helper, the only child of this process while it runs.
pid_t ScannerHelper()
{
    const std::vector<scankit::ChildProcess> children = scankit::Children();
    return children.size() == 1 ? children.front().pid : 0;
}

class StoppedScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(destination_.isValid());
        StartScanProgram(destination_.path(), QString::fromLatin1(kScriptedDevice));
        w = frm_Main;
        ASSERT_TRUE(w->cmb_Sources->currentText().startsWith(QString::fromLatin1(kScriptedDevice)));
        ASSERT_FALSE(w->ShowIndicators);
        since_.start();
    }
    void TearDown() override
    {
        // A helper a failed test left stopped would hold the next test.
        if (const pid_t helper = ScannerHelper())
            ::kill(helper, SIGKILL);
        StopScanProgram();
    }

    // Stops the scanner helper; false when there is none.
    bool StopHelper()
    {
        helper_ = ScannerHelper();
        return helper_ > 0 && ::kill(helper_, SIGSTOP) == 0;
    }
    // A test that fails must not hang the suite: the stopped helper is
    // killed after half a minute.
    void NeverHang()
    {
        if (since_.elapsed() > 30000 && helper_ > 0)
            ::kill(std::exchange(helper_, 0), SIGKILL);
    }

    QTemporaryDir destination_;
    Tfrm_Main* w = nullptr;
    QElapsedTimer since_;
    pid_t helper_ = 0;
};

TEST_F(StoppedScannerTest, ClosingTheWindowDuringAFeederScanWithTheHelperStoppedEndsTheProgram)
{
    // Three sheets at 20 ms a line: over a second a page.
    ScriptedKitDevice slow({{"line-delay", "20"}});
    w->ScanDeviceOverride = &slow;
    w->cb_ADF->setChecked(true);
    MessageBoxWatcher boxes;
    QElapsedTimer sinceFirstPage;
    QElapsedTimer sinceClose;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        NeverHang();
        if (!sinceFirstPage.isValid() && w->lv_Images->count() == 1)
            sinceFirstPage.start();
        // Well into the second page, as a user closes the window on a hung scanner.
        if (sinceFirstPage.isValid() && sinceFirstPage.elapsed() > 300 && !sinceClose.isValid()) {
            ASSERT_TRUE(StopHelper());
            sinceClose.start();
            w->windowHandle()->close();
        }
    });
    driver.start(10);
    QTimer::singleShot(45000, qApp, &QCoreApplication::quit);  // a close that was lost
    QTimer::singleShot(0, w->Action_Scan, &QAction::trigger);
    // The program's own loop: it ends when the main window has closed.
    QApplication::exec();
    driver.stop();

    ASSERT_TRUE(sinceClose.isValid());
    // A generous bound, far below the half minute a held program would take.
    EXPECT_LT(sinceClose.elapsed(), 5000);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u';').toStdString();
    EXPECT_TRUE(scankit::Children().empty()) << "a scanner helper outlived the program";
    // The pages that came before the stop are on disk and decode; the
    // last sheet never came.
    const QStringList files = FilesIn(destination_.path());
    ASSERT_FALSE(files.isEmpty());
    EXPECT_LT(files.size(), 3) << files.join(u' ').toStdString();
    for (const QString& file : files) {
        const QImage page(destination_.filePath(file));
        ASSERT_FALSE(page.isNull()) << file.toStdString();
        EXPECT_NEAR(page.pixelColor(page.width() - 1, page.height() / 2).red(), 192, 8) << file.toStdString();
    }
}

// A scanner that falls silent in the middle of the only page, or before
// the second sheet of a feeder starts, and the pages it delivered before.
struct Silence {
    const char* name;
    bool feeder;
    std::pair<std::string, std::string> stall;
    int pagesKept;
};

void PrintTo(const Silence& silence, std::ostream* out)
{
    *out << silence.name;
}

class FallenSilentScannerTest : public StoppedScannerTest, public ::testing::WithParamInterface<Silence> {};

TEST_P(FallenSilentScannerTest, IsToldInTheStatusBarAndEscEndsTheScanAtOnceAsACancel)
{
    const Silence silence = GetParam();
    // The helper never returns from the stalled call.
    ScriptedKitDevice stalling({silence.stall});
    w->ScanDeviceOverride = &stalling;
    w->cb_ADF->setChecked(silence.feeder);
    const QString waiting = QStringLiteral("Waiting for the scanner... Press Esc to cancel.");
    MessageBoxWatcher boxes;
    QStringList statuses;
    qint64 toldAfter = -1;
    QString statusAfterEsc;
    QElapsedTimer sinceEsc;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        NeverHang();
        if (w->ScannerBusy && (statuses.isEmpty() || statuses.last() != w->StatusText))
            statuses << w->StatusText;
        if (toldAfter < 0 && w->StatusText == waiting) {
            toldAfter = since_.elapsed();
            helper_ = ScannerHelper();
            QTest::keyClick(w, Qt::Key_Escape);
            statusAfterEsc = w->StatusText;
            sinceEsc.start();
        }
    });
    driver.start(10);
    w->Action_Scan->trigger();
    driver.stop();

    // Not before five seconds of silence; the user is never left without a word.
    ASSERT_GE(toldAfter, 5000);
    EXPECT_EQ(statuses.mid(0, 2), (QStringList{QStringLiteral("Scanning ..."), waiting}));
    // Esc is heard at once, and the scan ends as a cancel: a scanner silent
    // that long is not waited for again (a generous bound, far below the
    // five seconds the scanner would otherwise be given).
    EXPECT_EQ(statusAfterEsc, QStringLiteral("Cancelling..."));
    EXPECT_LT(sinceEsc.elapsed(), 3000) << "Esc was not heard";
    EXPECT_EQ(w->StatusText, QStringLiteral("Scan cancelled"));
    EXPECT_FALSE(w->StatusIsError);
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u';').toStdString();
    // The pages that came before the silence are kept, on disk and listed.
    const QStringList files = FilesIn(destination_.path());
    EXPECT_EQ(files.size(), silence.pagesKept) << files.join(u' ').toStdString();
    for (const QString& file : files)
        EXPECT_FALSE(QImage(destination_.filePath(file)).isNull()) << file.toStdString();
    EXPECT_EQ(w->lv_Images->count(), silence.pagesKept);
    EXPECT_TRUE(w->ToolButtonScan->isEnabled());
    EXPECT_FALSE(w->ScannerBusy);
    EXPECT_TRUE(scankit::Children().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Silences, FallenSilentScannerTest,
    ::testing::Values(Silence{"MidPage", false, {"stall-at-line", "20"}, 0},
                      Silence{"BeforeTheSecondSheet", true, {"stall-at-page", "2"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
