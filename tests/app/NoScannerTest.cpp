// A start without any scanner (the SANE configuration lists no backend).
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "core/desktop/ShellOpen.h"
#include "scankit/QtFrontEnd.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class NoScannerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetSettings();
        // The scanner kit reports in message boxes, as in the program.
        scankit::InstallQtFrontEnd();
    }
    void TearDown() override { StopProgram(); }
};

TEST_P(NoScannerTest, ThePromptOffersADriverPageAndThePreviewAndScanButtonsAreOff)
{
    const bool findDriver = GetParam();
    QList<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Every box of the start, in order: the first is answered, later ones are recorded and closed.
    QStringList boxes;
    QStringList buttons;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        boxes << box->text();
        if (boxes.size() > 1) {
            box->close();
            return;
        }
        // The whole text is shown, its last line too.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == (findDriver ? QStringLiteral("Find a driver") : QStringLiteral("Cancel")))
                button->click();
    });
    answer.start(10);
    StartProgram();
    QTest::qWait(300);
    answer.stop();
    SetUrlOpener(previous);

    // One message, and nothing more after the answer (no report of a scanner that could not be opened).
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    const QString text = boxes[0];
    EXPECT_EQ(text, QStringLiteral("No scanner has been found!\nFind below possible reasons for this error:\n"
                                   "- scanner is turned off\n- scanner is not connected to the computer\n"
                                   "- SANE driver is not installed (click button below to find one)"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Find a driver"}));
    if (findDriver) {
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
        EXPECT_EQ(opened[0].path(), QStringLiteral("/scanner-driver.html"));
    } else {
        EXPECT_TRUE(opened.isEmpty());
    }
    EXPECT_EQ(frm_Main->cmb_Sources->count(), 0);
    EXPECT_FALSE(frm_Main->ToolButtonPreview->isEnabled());
    EXPECT_FALSE(frm_Main->ToolButtonScan->isEnabled());
    EXPECT_TRUE(frm_Main->Action_Scan->isEnabled());
    EXPECT_TRUE(frm_Main->Action_ScanPreview->isEnabled());
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("Ready"));
}

INSTANTIATE_TEST_SUITE_P(Answers, NoScannerTest, ::testing::Bool());

}  // namespace
