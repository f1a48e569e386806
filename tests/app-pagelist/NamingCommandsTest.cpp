/*
 * Runs the main window's naming and saving methods against a temporary folder. The fixture creates
 * the forms for each test, sets the controls to known values and destroys the forms afterwards.
 * MakeOutputFileName works from those controls and may open the file-exists dialog, so a test that
 * expects it has to queue the answer first. SaveScannedPage gets a page from MakePage and reports
 * a failure in a message box.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "widgets/SpinEdit64.h"
#include "PageFixtures.h"
#include "filename/UnitFileName.h"
#include "main/UnitMain.h"
#include <scankit/KitImagePtr.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <paths/TemporaryFolder.h>
#include <scankit/Files.h>

namespace {

class NamingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows without the first show, which would look for scanners.
        EnsureApplication();
        CreateForms({});
        window = frm_Main;
        window->edt_FNTemplate->setText("Scan_<###>");
        window->JvSpinEdit1->setValue(7);
        window->edt_Destination->setText(dir.path());
        window->cmb_Format->setCurrentIndex(window->cmb_Format->findText("JPG (JPEG)"));
    }
    void TearDown() override { DestroyForms(); }

    // Answers the file-exists dialog with the radio item `index`, or Cancel.
    void AnswerFileExists(int index)
    {
        // The handler runs after this method has returned, so the index is captured by value.
        AnswerNextModal([index](QWidget* modal) {
            if (index < 0) {
                modal->findChild<QPushButton*>("btn_Cancel")->click();
                return;
            }
            modal->findChild<QRadioButton*>(QString("RadioGroup1_%1").arg(index))->click();
            modal->findChild<QPushButton*>("btn_OK")->click();
        });
    }

    QTemporaryDir dir;
    Tfrm_Main* window = nullptr;
};

TEST_F(NamingCommandsTest, FinalNamesFromTheControlsAndTheFileExistsDialog)
{
    // The three # signs pad the counter: 7 becomes 007. Making a final name then moves the counter
    // on to 8.
    EXPECT_EQ(window->MakeOutputFileName(false), dir.filePath("Scan_007.jpg"));
    EXPECT_EQ(window->JvSpinEdit1->value(), 8);

    // Opening for writing creates an empty file, so the next name, Scan_008.jpg, is taken.
    QFile(dir.filePath("Scan_008.jpg")).open(QIODevice::WriteOnly);
    AnswerFileExists(2);
    EXPECT_EQ(window->MakeOutputFileName(false), QString());  // skip
    // Skip is item 2, yet the window's stored choice stays 0; Replace further down is stored as 1.
    EXPECT_EQ(window->FileExistsChoice, 0);

    window->JvSpinEdit1->setValue(8);
    AnswerFileExists(-1);
    // Cancel gives "-1", distinct from the empty string that means skip.
    EXPECT_EQ(window->MakeOutputFileName(false), "-1");
    EXPECT_EQ(window->JvSpinEdit1->value(), 9);

    // The cancelled call still counted on to 9, so the counter goes back to 8 to meet the existing
    // file again.
    window->JvSpinEdit1->setValue(8);
    AnswerFileExists(1);
    EXPECT_EQ(window->MakeOutputFileName(false), dir.filePath("Scan_008.jpg"));
    EXPECT_EQ(window->FileExistsChoice, 1);

    // A template that leads out of the destination folder gives the same "-1" as Cancel, with no
    // dialog answered here.
    window->edt_FNTemplate->setText("../Scan_<###>");
    EXPECT_EQ(window->MakeOutputFileName(false), "-1");
    EXPECT_FALSE(window->IsFileNameTemplateValid());
}

TEST_F(NamingCommandsTest, WorkingCopiesGoToThePrivateTemporaryFolder)
{
    const QString working = window->MakeOutputFileName(true);
    // A working copy gets .tif although JPG is selected, and it leaves the counter alone.
    EXPECT_EQ(working, paths::TempFolder() + "/Scan_007.tif");
    EXPECT_EQ(window->JvSpinEdit1->value(), 7);
}

TEST_F(NamingCommandsTest, PageThatCannotBeWrittenIsReportedAndKept)
{
    const PageFiles page = MakePage(dir, "first.png", 40, 30);
    // A plain file where the target path needs a folder makes the save fail.
    QFile(dir.filePath("blocker")).open(QIODevice::WriteOnly);
    const QString final = dir.filePath("blocker/page.jpg");
    QString message;
    AnswerNextModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->accept();
    });
    const scankit::KitImagePtr image(scankit::OpenImageFile(page.working.toStdString()));
    ASSERT_TRUE(image);
    EXPECT_EQ(window->SaveScannedPage(final, page.working, image.get()), -1.0);
    EXPECT_TRUE(message.contains(final));
    EXPECT_TRUE(message.contains(page.working));
    EXPECT_TRUE(window->StatusIsError);
    EXPECT_TRUE(QFile::exists(page.working));

    // The same page then saves under a usable path, so the failure came from the target; success
    // returns a positive number.
    EXPECT_GT(window->SaveScannedPage(dir.filePath("ok.jpg"), page.working, image.get()), 0.0);
}

}  // namespace
