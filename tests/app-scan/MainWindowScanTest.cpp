// Scans and copies through the main window's own commands, from SANE's test
// device and the project's scripted device, into private folders.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "ScanTestSupport.h"
#include "main/UnitMain.h"

#include <gtest/gtest.h>
#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/KitImagePtr.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "widgets/SpinEdit64.h"
#include "paths/TemporaryFolder.h"

namespace {

constexpr char kTestDevice[] = "Noname frontend-tester";
constexpr char kScriptedDevice[] = "Quillow Scripted scanner";
constexpr char kUnableToScan[] = "Unable to scan.";

// Pads the number to three digits, so 7 gives Quillow_<today>_007.jpg. The date is read on each
// call, so the expected name follows the day on which the check runs.
QString Numbered(int n)
{
    return QStringLiteral("Quillow_%1_%2.jpg")
        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
        .arg(n, 3, 10, QLatin1Char('0'));
}

// Both ends are included, so 1 to 10 gives ten names, and a last below first gives an empty list.
// The zero padding keeps 010 after 009 in name order too, which lets a test compare the list
// directly with a folder listing.
QStringList NumberedRange(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << Numbered(n);
    return names;
}

// Matches only the start, because a reported message may go on after its fixed first sentence.
int CountStartingWith(const QStringList& seen, const QString& start)
{
    return int(std::count_if(seen.begin(), seen.end(), [&](const QString& s) { return s.startsWith(start); }));
}

// The test framework builds a new fixture for each test, so every test gets its own empty
// destination folder. Start has to be the first call in a test, since w is null until then.
class MainWindowScanTest : public ::testing::Test {
protected:
    void Start(const char* source)
    {
        ASSERT_TRUE(destination_.isValid());
        StartScanProgram(destination_.path(), QString::fromLatin1(source));
        w = frm_Main;
        // Checks that the requested source really is the selected one, so that a test cannot
        // quietly run against another device. The entry may carry more text after the name.
        ASSERT_TRUE(w->cmb_Sources->currentText().startsWith(QString::fromLatin1(source)));
    }
    // Runs after the test body, also when an ASSERT left it early, and before destination_ is
    // destroyed and its folder removed.
    void TearDown() override { StopScanProgram(); }

    // The state any run has to leave behind, whether it succeeded, failed or was refused: both
    // buttons usable again and the busy flag cleared.
    void ExpectIdle()
    {
        EXPECT_TRUE(w->ToolButtonScan->isEnabled());
        EXPECT_TRUE(w->ToolButtonPreview->isEnabled());
        EXPECT_FALSE(w->ScannerBusy);
    }

    QTemporaryDir destination_;
    // Taken from frm_Main by Start and not owned here. After StopScanProgram it must not be used
    // until Start has set it again.
    Tfrm_Main* w = nullptr;
};

TEST_F(MainWindowScanTest, FeederScanWritesEveryPageUnderTheNextName)
{
    Start(kTestDevice);
    // The test device's feeder runs empty after ten pages, which is where the counts of 10 and the
    // next number 11 come from.
    w->cb_ADF->setChecked(true);
    MessageBoxWatcher boxes;
    // The trigger returns only when the whole feeder run is over, so the checks can follow
    // directly without waiting.
    w->Action_Scan->trigger();

    EXPECT_EQ(FilesIn(destination_.path()), NumberedRange(1, 10));
    EXPECT_EQ(w->JvSpinEdit1->value(), 11);
    ASSERT_EQ(w->lv_Images->count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->lv_Images->item(i)->text(), Numbered(i + 1));
        // Each listed page has a working copy in the temporary folder, apart from the final file
        // in the destination.
        EXPECT_TRUE(QFile::exists(WorkingCopyOf(w->lv_Images->item(i))));
        EXPECT_EQ(QFileInfo(WorkingCopyOf(w->lv_Images->item(i))).absolutePath(), paths::TempFolder());
    }
    // The last page is opened to show that the end of the run produced a readable image and not
    // just a file name.
    const QImage page(destination_.filePath(Numbered(10)));
    // One inch at 75 dpi, as the device rounds its geometry.
    EXPECT_NEAR(page.width(), 75, 3);
    EXPECT_EQ(page.width(), page.height());
    EXPECT_TRUE(boxes.seen.isEmpty()) << boxes.seen.join(u';').toStdString();
    EXPECT_EQ(w->StatusText, QStringLiteral("Ready"));
    EXPECT_FALSE(w->StatusIsError);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, FlatbedScanWithDuplexTickedEndsAfterOnePage)
{
    Start(kTestDevice);
    w->cb_Duplex->setChecked(true);
    w->cb_ADF->setChecked(true);
    // Cleared after the boxes are ticked, so both ticks are still set when the scan starts. The
    // scan has to go by the source's abilities; following the ticks would make it look for more
    // pages than the flatbed gives.
    w->Support.SourceHasFeeder = false;  // as for a source without a feeder
    w->Scan1Click();
    EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(1)});
    EXPECT_EQ(w->JvSpinEdit1->value(), 2);
    EXPECT_EQ(w->lv_Images->count(), 1);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, AResolutionTheScannerLacksGivesFilesAtTheNearestItOffers)
{
    // The scripted device offers 75, 100, 150, 300 and 600 dpi.
    const std::pair<const char*, int> cases[] = {{"200", 150}, {"2400", 600}, {"100", 100}};
    Start(kScriptedDevice);
    int number = 0;
    // 200 is 50 away from 150 but 100 away from 300, so 150 is used. 2400 lies above the whole
    // range and falls to 600, while 100 is offered and stays as it is.
    for (auto [chosen, used] : cases) {
        SCOPED_TRACE(chosen);
        // The entry is picked by its text, so the list has to offer 200 and 2400 although the
        // device does not.
        w->cmb_Resolution->setCurrentIndex(w->cmb_Resolution->findText(QString::fromLatin1(chosen)));
        w->Scan1Click();
        const QString file = destination_.filePath(Numbered(++number));
        ASSERT_TRUE(QFile::exists(file));
        // An outside program reads the file, so the check does not depend on the application's own
        // image code. Setting the units makes %x come out in dots per inch whatever unit the file
        // stores.
        QProcess identify;
        identify.start(QStringLiteral("identify"), {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                                                    QStringLiteral("-format"), QStringLiteral("%x %w"), file});
        ASSERT_TRUE(identify.waitForFinished(10000));
        // The output is the horizontal resolution and the pixel width with one space between, for
        // example "150 150".
        const QStringList fields = QString::fromUtf8(identify.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(fields[0].toDouble(), used);
        EXPECT_NEAR(fields[1].toInt(), used, 2);  // the one-inch area at that resolution
    }
}

// The scripted device: SANE's test backend can deadlock in its own cancel
// right after a failed read, which the kit reports as a scanner not responding.
TEST_F(MainWindowScanTest, JamIsReportedOnceAndTheScanEnds)
{
    Start(kScriptedDevice);
    // The window is given only the address of this local device, so it has to stay alive until the
    // scan below has returned.
    ScriptedKitDevice jamming({{"read-return-value", "SANE_STATUS_JAMMED"}});
    w->ScanDeviceOverride = &jamming;
    MessageBoxWatcher boxes;
    w->ToolButtonScanClick();
    // This count and the total below belong together: one box begins with the scan failure, and no
    // second box of another kind followed it.
    EXPECT_EQ(CountStartingWith(boxes.seen, QString::fromLatin1(kUnableToScan)), 1) << boxes.seen.join(u';').toStdString();
    EXPECT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(FilesIn(destination_.path()).isEmpty());
    EXPECT_EQ(w->lv_Images->count(), 0);
    // The page never arrived, so its number was not used up and the next scan starts at 1 again.
    EXPECT_EQ(w->JvSpinEdit1->value(), 1);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, BlankFeederPagesAreDroppedButUseTheirNumbers)
{
    Start(kTestDevice);
    ScriptedKitDevice white({{"test-picture", "Solid white"}});
    w->ScanDeviceOverride = &white;
    // With every page solid white, the feeder run drops all ten. Each still moves the number on,
    // from 1 to 11, so gaps in the file names show where blank pages lay.
    w->SkipBlank = true;
    w->cb_ADF->setChecked(true);
    w->Scan1Click();
    EXPECT_TRUE(FilesIn(destination_.path()).isEmpty());
    EXPECT_EQ(w->lv_Images->count(), 0);
    EXPECT_EQ(w->JvSpinEdit1->value(), 11);

    // From the flatbed a blank page is kept, under the number after the gap.
    w->cb_ADF->setChecked(false);
    // The white device and SkipBlank are still in place, so the page source is the only thing that
    // differs from the run above.
    w->Scan1Click();
    EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(11)});
    ExpectIdle();
}

TEST_F(MainWindowScanTest, NoEntryStartsAnotherRunWhileOneIsGoing)
{
    Start(kTestDevice);
    w->cb_ADF->setChecked(true);
    int attempts = 0;
    // The timer can fire only while the running scan processes events, which is the moment at
    // which a user could press another button.
    QTimer nested;
    QObject::connect(&nested, &QTimer::timeout, [&] {
        // Ticks outside a run must do nothing, or the calls below would start scans of their own
        // and spoil the count.
        if (!w->ScannerBusy)
            return;
        ++attempts;
        w->BitBtn1->click();
        w->Action_Scan->trigger();
        w->Copy1->trigger();
        w->ToolButtonPreviewClick();
    });
    nested.start(1);
    w->Action_Scan->trigger();
    nested.stop();
    // Shows that the entries really were tried during the run; without it the test would also pass
    // if the timer had never fired.
    EXPECT_GT(attempts, 0);
    // Exactly ten files and the number 11 mean that no nested attempt saved a page or used up a
    // number.
    EXPECT_EQ(FilesIn(destination_.path()), NumberedRange(1, 10));
    EXPECT_EQ(w->JvSpinEdit1->value(), 11);
    // The drop-down still repeats a scan: the refused copy changed nothing.
    EXPECT_EQ(w->pm_Scan->defaultAction(), w->Scan1);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, FileExistsAnswersCanStopTheFeederScan)
{
    struct Case {
        const char* name;
        int choice;  // radio item of the file-exists dialog; -1 Cancel
        // The next number expected afterwards. Cancelling at page 2 gives 2 back, while the failed
        // replace has used it and leaves 3.
        qint64 sequence;
        bool reported;
    };
    const Case cases[] = {
        // Cancel gives the number back and keeps the pages saved before.
        {"cancel", -1, 2, false},
        // Replace on a name taken by a folder: the page cannot be written,
        // is reported with its working copy, and the scan stops there.
        {"replace fails", 1, 3, true},
    };
    for (const Case& c : cases) {
        // The first case uses the fixture as it stands. Later ones stop the program before its
        // folder is emptied, then create the folder again under the same path, because
        // destination_ keeps that path for the whole test.
        if (&c != cases) {
            StopScanProgram();
            QDir(destination_.path()).removeRecursively();
            QDir().mkpath(destination_.path());
        }
        Start(kTestDevice);
        w->cb_ADF->setChecked(true);
        // A folder holding page 2's name lets page 1 be saved normally and makes the clash come in
        // the middle of the feeder run.
        ASSERT_TRUE(QDir(destination_.path()).mkdir(Numbered(2)));
        QStringList boxes;
        QTimer answer;
        // The dialogs run their own event loop inside Scan1Click, so the timer has to answer them;
        // code after the call would be reached too late.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Message boxes are tested first because they are modal widgets too, but do not have
            // the buttons looked up by name in the other branches.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->accept();
            } else if (modal && c.choice < 0) {
                modal->findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click();
            } else if (modal) {
                // The radio item has to be chosen before OK is clicked, since OK closes the dialog
                // with the choice it then holds.
                modal->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_%1").arg(c.choice))->click();
                modal->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
            }
        });
        answer.start(10);
        w->Scan1Click();
        answer.stop();
        EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(1)}) << c.name;
        EXPECT_EQ(w->lv_Images->count(), 1) << c.name;
        EXPECT_EQ(w->JvSpinEdit1->value(), c.sequence) << c.name;
        ASSERT_EQ(boxes.size(), c.reported ? 1 : 0) << c.name;
        // The message names the page's working copy, which is still there.
        if (c.reported) {
            const QStringList temp = QDir(paths::TempFolder()).entryList(QDir::Files);
            // The message holds a path, so it is searched for the name of each file still in the
            // temporary folder. A match shows both that the copy was named and that it still
            // exists.
            const auto kept = std::find_if(temp.begin(), temp.end(), [&](const QString& f) { return boxes[0].contains(f); });
            EXPECT_NE(kept, temp.end()) << boxes[0].toStdString();
        }
        ExpectIdle();
    }
}

// "Replace" writes the new page over the old page's final file: the list then
// holds one page for that file, the new one, and the old page's working copy goes.
TEST_F(MainWindowScanTest, AReplacedPageLeavesTheListWithTheNewPageOnly)
{
    Start(kTestDevice);
    w->Scan1Click();
    ASSERT_EQ(w->lv_Images->count(), 1);
    // Read before the second scan, because that scan takes this item out of the list.
    const QString oldWorking = WorkingCopyOf(w->lv_Images->item(0));
    // Setting the number back makes the second scan ask for the name the first one used, which
    // brings up the file-exists dialog.
    w->JvSpinEdit1->setValue(1);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->findChild<QRadioButton*>(QStringLiteral("RadioGroup1_1"))->click();
            modal->findChild<QPushButton*>(QStringLiteral("btn_OK"))->click();
        }
    });
    answer.start(10);
    w->Scan1Click();
    answer.stop();
    EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(1)});
    ASSERT_EQ(w->lv_Images->count(), 1);
    EXPECT_EQ(FinalPathOf(w->lv_Images->item(0)), destination_.filePath(Numbered(1)));
    // A different path shows that the listed item belongs to the new page and is not the old entry
    // left in place.
    EXPECT_NE(WorkingCopyOf(w->lv_Images->item(0)), oldWorking);
    EXPECT_TRUE(QFile::exists(WorkingCopyOf(w->lv_Images->item(0))));
    EXPECT_FALSE(QFile::exists(oldWorking));
    ExpectIdle();
}

TEST_F(MainWindowScanTest, WorkingCopyThatCannotBeWrittenStopsTheFeederScan)
{
    Start(kTestDevice);
    // With the feeder on, a single file at the end shows that the run stopped at the first page;
    // otherwise ten would follow.
    w->cb_ADF->setChecked(true);
    const QString temp = paths::TempFolder();
    // Moving the folder away while the program runs makes working copies fail but leaves the
    // destination writable.
    ASSERT_TRUE(QDir().rename(temp, temp + QStringLiteral(".away")));
    // Moves the folder back on every way out of the test, also after a failed ASSERT, and before
    // TearDown stops the program.
    const auto restore = qScopeGuard([&] { QDir().rename(temp + QStringLiteral(".away"), temp); });
    MessageBoxWatcher boxes;
    w->Scan1Click();
    ASSERT_EQ(boxes.seen.size(), 1);
    EXPECT_TRUE(boxes.seen[0].contains(QStringLiteral("could not be written to ") + temp)) << boxes.seen[0].toStdString();
    EXPECT_TRUE(w->StatusIsError);
    // The final file was written beside it and stays; the page is not listed.
    EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(1)});
    EXPECT_EQ(w->lv_Images->count(), 0);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, HandOverButtonStartsAScan)
{
    Start(kTestDevice);
    w->BitBtn1->click();
    EXPECT_EQ(FilesIn(destination_.path()), QStringList{Numbered(1)});
}

TEST_F(MainWindowScanTest, DestinationChecksComeBeforeTheScanner)
{
    struct Case {
        const char* name;
        QString typed;
        QMessageBox::StandardButton answer;
        QStringList boxes;
        bool scans;
    };
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // An ordinary file, used below as the parent of a folder path, which makes creating that
    // folder impossible even after the user agrees.
    QFile plain(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Expected boxes are written as title, a bar and text, the form in which the timer below
    // records them.
    const QString ask = QStringLiteral("Destination directory|Selected directory doesn't exists.\nWould you like to create it?");
    const QString cannot = QStringLiteral("Destination directory|It is impossible to create directory");
    const Case cases[] = {
        {"missing, no", root.filePath(QStringLiteral("a")), QMessageBox::No, {ask}, false},
        {"missing, yes", root.filePath(QStringLiteral("b")), QMessageBox::Yes, {ask}, true},
        {"parent is a file", plain.fileName() + QStringLiteral("/c"), QMessageBox::Yes, {ask, cannot}, false},
        {"relative", QStringLiteral("scans"), QMessageBox::Yes, {ask, cannot}, false},
        {"empty", QString(), QMessageBox::Yes, {ask, cannot}, false},
    };
    Start(kTestDevice);
    for (const Case& c : cases) {
        w->edt_Destination->setText(c.typed);
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                // The question box has the Yes or No button asked for. The error box has neither,
                // so the lookup gives null and OK is clicked instead.
                QAbstractButton* button = box->button(c.answer);
                (button ? button : box->button(QMessageBox::Ok))->click();
            }
        });
        answer.start(10);
        // One program serves all the cases and its number carries over, so a scan is recognised by
        // a change and not by a fixed value.
        const qint64 before = w->JvSpinEdit1->value();
        w->Scan1Click();
        EXPECT_EQ(seen, c.boxes) << c.name;
        EXPECT_EQ(w->JvSpinEdit1->value() != before, c.scans) << c.name;
        // An empty or relative path is left out, because QDir would resolve it against the current
        // folder and test something else.
        if (!c.typed.isEmpty() && QDir::isAbsolutePath(c.typed)) {
            EXPECT_EQ(QDir(c.typed).exists(), c.scans) << c.name;
        }
    }
    // The relative case was answered with Yes, so this makes sure that no folder appeared under
    // the current one.
    EXPECT_FALSE(QDir(QDir::current().filePath(QStringLiteral("scans"))).exists());
    ExpectIdle();
}

TEST_F(MainWindowScanTest, EveryEntryChecksTheTemplate)
{
    Start(kTestDevice);
    // The first template tries to leave the destination folder and the second has an unclosed
    // bracket. Both must give the same single warning before anything is scanned.
    for (const char* fileNameTemplate : {"../Scan_<###>", "Scan_<##"}) {
        w->edt_FNTemplate->setText(QString::fromLatin1(fileNameTemplate));
        MessageBoxWatcher boxes;
        w->Action_Scan->trigger();
        EXPECT_EQ(boxes.seen, QStringList{QStringLiteral("Quillow Pro|Invalid file name template.\nPlease check file name template syntax.")})
            << fileNameTemplate;
    }
    EXPECT_TRUE(FilesIn(destination_.path()).isEmpty());
    // The parent folder is searched too, because that is where the "../" template would have put
    // its file.
    EXPECT_TRUE(FilesIn(QFileInfo(destination_.path()).absolutePath()).filter(QStringLiteral("Scan_")).isEmpty());
}

// The scripted device: a paper sensor and brightness, contrast and threshold.
TEST_F(MainWindowScanTest, EmptyFeederStopsUnlessTheScanShouldGoOnAnyway)
{
    struct Case {
        bool goOn;
        const char* status;
        bool error;
        int unableReports;
    };
    const Case cases[] = {
        {false, "There are no documents loaded in the feeder", true, 0},
        // The scan starts; the empty feeder then fails the first page.
        {true, "Scanning ...", false, 1},
    };
    Start(kScriptedDevice);
    // Without a paper sensor the program could not tell that the feeder is empty, and the first
    // case would prove nothing.
    ASSERT_TRUE(w->Support.CanTestFeederLoaded);
    ScriptedKitDevice empty({{"feeder-sheets", "0"}});
    w->ScanDeviceOverride = &empty;
    w->cb_ADF->setChecked(true);
    for (const Case& c : cases) {
        // When set, the scan goes ahead although the sensor reports no paper, so the failure comes
        // from the device and is shown in a box.
        w->FeederLoaded = c.goOn;
        MessageBoxWatcher boxes;
        w->Scan1Click();
        // In the second case the status still reads "Scanning ..." after the failure, as the error
        // is reported only in the message box.
        EXPECT_EQ(w->StatusText, QString::fromLatin1(c.status)) << c.goOn;
        EXPECT_EQ(w->StatusIsError, c.error) << c.goOn;
        EXPECT_EQ(CountStartingWith(boxes.seen, QString::fromLatin1(kUnableToScan)), c.unableReports) << c.goOn;
        EXPECT_TRUE(FilesIn(destination_.path()).isEmpty());
        EXPECT_EQ(w->JvSpinEdit1->value(), 1);
        ExpectIdle();
    }
}

TEST_F(MainWindowScanTest, BrightnessContrastAndThresholdReachThePixels)
{
    struct Case {
        int mode;
        int brightness, contrast, threshold;
        // The unchanged halves are 64 and 192. Brightness 20 adds 20 to both, giving 84 and 212.
        // Contrast 50 stretches the distance from 128 by half, so 64 becomes 128 - 96 = 32 and 192
        // becomes 224. In mode 0 a threshold of 100 parts the halves into 0 and 255, while 200
        // lies above both and turns them black.
        int left, right;  // grey of the two halves of the page
    };
    const Case cases[] = {
        {1, 0, 0, 128, 64, 192},
        {1, 20, 0, 128, 84, 212},
        {1, 0, 50, 128, 32, 224},
        {0, 0, 0, 100, 0, 255},
        {0, 0, 0, 200, 0, 0},
    };
    Start(kScriptedDevice);
    int page = 0;
    for (const Case& c : cases) {
        w->cmb_Mode->setCurrentIndex(c.mode);
        w->TrackBar1->setValue(c.brightness);
        w->TrackBar2->setValue(c.contrast);
        w->TrackBar3->setValue(c.threshold);
        w->Scan1Click();
        // Each scan adds one row at the end, so the page just made is at index page - 1.
        ASSERT_EQ(w->lv_Images->count(), ++page);
        const scankit::KitImagePtr working(
            scankit::OpenImageFile(QFile::encodeName(WorkingCopyOf(w->lv_Images->item(page - 1))).toStdString()));
        const QImage image = scankit::ImageToBitmap(working.get());
        ASSERT_FALSE(image.isNull());
        // Samples are taken five pixels in from either side, well away from the border between the
        // halves.
        EXPECT_NEAR(qGray(image.pixel(5, 30)), c.left, 1) << c.mode << " " << c.brightness << " " << c.contrast;
        EXPECT_NEAR(qGray(image.pixel(image.width() - 5, 30)), c.right, 1) << c.mode << " " << c.threshold;
    }
}

TEST_F(MainWindowScanTest, CopyChecksTheFileNameTemplateFirst)
{
    Start(kTestDevice);
    bool printed = false;
    // Stands in for the real printer and records whether the copy got far enough to ask for one.
    w->MakeCopyPrinter = [&] {
        printed = true;
        return std::unique_ptr<QPrinter>();
    };
    w->edt_FNTemplate->setText(QStringLiteral("Scan<X>"));
    QString warning;
    // Has to be set up before the trigger, because the warning holds up the call until it is
    // answered.
    AnswerNextMessageBox(QMessageBox::Ok, &warning);
    w->Copy1->trigger();
    EXPECT_EQ(warning, QStringLiteral("Invalid file name template.\nPlease check file name template syntax."));
    EXPECT_FALSE(printed);
    ExpectIdle();
}

TEST_F(MainWindowScanTest, CopyPrintsEachPageAsItsOwnFittedJob)
{
    Start(kTestDevice);
    QTemporaryDir jobs;
    ASSERT_TRUE(jobs.isValid());
    int job = 0;
    w->MakeCopyPrinter = [&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(300);
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Every printer gets a file name of its own, so a later job cannot overwrite an earlier
        // one and the files can be counted.
        printer->setOutputFileName(jobs.filePath(QStringLiteral("job%1.pdf").arg(job++, 2, 10, QLatin1Char('0'))));
        return printer;
    };
    // A copy always sends the paper size: "Custom" is the whole square bed.
    w->cb_ADF->setChecked(true);
    w->Copy1->trigger();
    ExpectIdle();
    EXPECT_EQ(w->pm_Scan->defaultAction(), w->Copy1);
    EXPECT_EQ(w->StatusText, QStringLiteral("Ready"));
    // A copy goes to the printer only: it saves no file, lists no page and leaves the number at 1.
    EXPECT_TRUE(FilesIn(destination_.path()).isEmpty());
    EXPECT_EQ(w->lv_Images->count(), 0);
    EXPECT_EQ(w->JvSpinEdit1->value(), 1);

    // The metrics read the printer once; each page made one more job.
    const QStringList pdfs = FilesIn(jobs.path()).filter(QStringLiteral(".pdf"));
    ASSERT_EQ(pdfs.size(), 10);
    // PrinterWidth is in printer dots, and the factory above sets 300 to the inch, so 2400 dots
    // would be 8 inches.
    const double printableInches = double(w->PrinterWidth) / 300.0;
    for (const QString& pdf : pdfs) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {jobs.filePath(pdf)});
        ASSERT_TRUE(info.waitForFinished(10000));
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Title:\\s+Quillow Pro document")))) << text.toStdString();
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), jobs.filePath(pdf)});
        ASSERT_TRUE(images.waitForFinished(10000));
        const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The listing has two heading lines and then one row per image, so three lines mean that
        // the page holds a single image.
        ASSERT_EQ(lines.size(), 3) << pdf.toStdString();
        // Runs of spaces are reduced to one first, since the columns are padded and would
        // otherwise split into empty fields.
        const QStringList fields = lines[2].simplified().split(u' ');
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const int width = fields[3].toInt();
        EXPECT_GT(width, 500);
        EXPECT_EQ(fields[4].toInt(), width);
        // Drawn as wide as the printable area.
        EXPECT_NEAR(fields[12].toDouble(), width / printableInches, 1.0) << lines[2].toStdString();
        // The same density down as across shows that the image was scaled evenly. At 8 printable
        // inches, 600 pixels would read as 75 both ways.
        EXPECT_NEAR(fields[13].toDouble(), width / printableInches, 1.0) << lines[2].toStdString();
    }
}

}  // namespace
