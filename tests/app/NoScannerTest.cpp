// A start without any scanner (the SANE configuration lists no backend).
#include "AppTestSupport.h"
#include "Forms.h"
#include "UnitMain.h"
#include "core/ShellOpen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class NoScannerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ResetSettings(); }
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
    QStringList buttons;
    QString text;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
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
    StartProgram();
    SetUrlOpener(previous);
    // Nothing more is reported after the answer: no box about a scanner that could not be opened.
    QTest::qWait(300);
    QWidget* more = QApplication::activeModalWidget();
    EXPECT_EQ(more, nullptr) << (qobject_cast<QMessageBox*>(more) ? qobject_cast<QMessageBox*>(more)->text().toStdString() : "");
    if (more)
        more->close();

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
