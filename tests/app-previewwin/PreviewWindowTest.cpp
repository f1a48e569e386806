/*
 * Tests the preview window on real page files: paging, cropping, turning, printing and the
 * questions asked on the way. Pages are added to the main window's list, and the preview is opened
 * on a row of it; actions are then triggered and both the files and the texts on screen are
 * checked. Message boxes block the code that opens them, so a test arranges the answer before it
 * triggers the action.
 */
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "PageImages.h"
#include "main/UnitMain.h"
#include "main/UnitMain_PreviewLayers.h"
#include "preview/UnitPreview.h"
#include "core/settings/SettingsKey.h"
#include "core/pages/Thumbnail.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

using quillow::DragState;
using quillow::ScanRect;

namespace {

class PreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        CreateForms({});
        // Fixes the number format, so that the size text does not depend on the machine's
        // language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = frm_Main;
        list = window->lv_Images;
        preview = frm_Preview;
    }
    // An enabled crop action makes closing ask its question, and with no answer arranged the box
    // would hold up the test. The preview is closed before the forms are destroyed.
    void TearDown() override
    {
        // Closed without the crop question.
        preview->ActionCrop->setEnabled(false);
        if (preview->isVisible())
            preview->reject();
        DestroyForms();
    }

    PagePaths Add(const QString& finalName, int width, int height, int bitsPerPixel = 24)
    {
        // The list item gets the same paths and name as the files on disk, so the preview loads
        // and rewrites exactly what the test inspects.
        const PagePaths page = MakePageFiles(dir.path(), finalName, width, height, bitsPerPixel);
        window->NewImageItem(page.working, finalName, page.final, 1.0, quillow::MakeThumbnail(page.working));
        return page;
    }

    // Shows the page at `row` without a modal loop.
    void Show(int row)
    {
        // The row has to be set first, because ShowListPage takes the page to load from PageIndex.
        preview->PageIndex = row;
        preview->show();
        preview->ShowListPage();
    }

    // What the band does when the user drags it to `next`.
    void DragSelection(ScanRect next, DragState state = DragState::BottomRight)
    {
        // The handler runs before the band is moved, so it gets the old selection along with the
        // new one.
        preview->SelectionBand->OnResizing(preview->Selection(), next, state, Qt::NoModifier);
        preview->SelectionBand->SetLocation(next);
    }

    // Has to be called before the action that opens the box. The text of the box is stored in text
    // when a pointer is given, and that string must live until the box has been answered.
    void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr)
    {
        AnswerNextMessageBox(button, text);
    }

    QString Panel(int i) const { return preview->StatusPanels[i]->text(); }

    QTemporaryDir dir;
    Tfrm_Main* window = nullptr;
    QListWidget* list = nullptr;
    Tfrm_Preview* preview = nullptr;
};

// Walks from the first page to the last, by wheel and by action. Each step must bring the title,
// the panels, the selection and the list into line with the new page, and the paging actions must
// switch off at the ends.
TEST_F(PreviewWindowTest, PagingShowsEachPageWithItsTextsAndMovesTheListSelection)
{
    const PagePaths jpeg = Add("page.jpg", 800, 600);
    Add("page.jp2", 120, 80);
    Add("tall.png", 1000, 2000);
    Show(0);
    EXPECT_EQ(preview->windowTitle(), "page.jpg   (800 X 600)");
    EXPECT_EQ(Panel(0), "1/3");
    EXPECT_EQ(Panel(1), "800x600x24b JPEG");
    // The size shown is that of the final file, not of the working copy.
    EXPECT_EQ(Panel(2), QLocale().toString(QFileInfo(jpeg.final).size() / 1024.0, 'f', 1) + " kB");
    EXPECT_EQ(preview->Selection(), (ScanRect{0, 0, 800, 600}));
    EXPECT_FALSE(preview->ActionCrop->isEnabled());
    EXPECT_FALSE(preview->ActionCropAll->isEnabled());
    EXPECT_FALSE(preview->ActionPrevious->isEnabled());
    EXPECT_TRUE(preview->ActionNext->isEnabled());

    // The wheel pages too; a JPEG-2000 page shows its working copy.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview->ImgView32->viewport(), &down);
    EXPECT_EQ(preview->PageIndex, 1);
    EXPECT_EQ(preview->windowTitle(), "page.jp2   (120 X 80)");
    EXPECT_EQ(Panel(0), "2/3");
    EXPECT_EQ(Panel(1), "120x80x24b JP2");
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
    EXPECT_EQ(preview->Selection(), (ScanRect{0, 0, 120, 80}));

    preview->ActionNext->trigger();
    EXPECT_EQ(preview->PageIndex, 2);
    EXPECT_FALSE(preview->ActionNext->isEnabled());
    EXPECT_TRUE(preview->ActionPrevious->isEnabled());
    // Down on the last page changes nothing.
    QApplication::sendEvent(preview->ImgView32->viewport(), &down);
    EXPECT_EQ(preview->PageIndex, 2);
    EXPECT_EQ(Panel(0), "3/3");

    // Fitted: the smaller of 500 / 1000 and 600 / 2000.
    preview->ImgView32->setFixedSize(517, 617);
    preview->ImgView32Resize();
    EXPECT_DOUBLE_EQ(preview->ViewScale(), 0.3);
}

// The rounded selection runs from 11 to 101 and from 20 to 201, which makes 90 x 181. After the
// crop the selection covers the whole new page, so there is nothing left to crop and the action is
// off again.
TEST_F(PreviewWindowTest, CropWritesBothFilesAndRefreshesTheItem)
{
    const PagePaths page = Add("page.png", 300, 250);
    Show(0);
    DragSelection({10.2f, 20.0f, 100.7f, 200.5f}, DragState::TopLeft);
    ASSERT_TRUE(preview->ActionCrop->isEnabled());
    EXPECT_TRUE(preview->ActionCropAll->isEnabled());
    preview->ActionCrop->trigger();
    EXPECT_EQ(Identify(page.working, "%w %h"), "90 181");
    EXPECT_EQ(Identify(page.final, "%w %h"), "90 181");
    EXPECT_EQ(preview->windowTitle(), "page.png   (90 X 181)");
    EXPECT_EQ(preview->Selection(), (ScanRect{0, 0, 90, 181}));
    EXPECT_FALSE(preview->ActionCrop->isEnabled());
    EXPECT_EQ(SubItem(list->item(0), 1), "Image size: 90 x 181");

    // A drag that ends where it started changes nothing.
    DragSelection(preview->Selection(), DragState::Move);
    EXPECT_FALSE(preview->ActionCrop->isEnabled());
}

// Answering No must leave the files alone and keep the selection, since the second trigger relies
// on it without a new drag. After Yes the large page is cut to 1000 x 1000 and the 800 x 600 page
// is padded to that size.
TEST_F(PreviewWindowTest, CropAllAsksFirstThenPadsSmallerPages)
{
    const PagePaths big = Add("big.png", 1200, 1100);
    const PagePaths small = Add("small.jpg", 800, 600);
    Show(0);
    DragSelection({0, 0, 1000, 1000});
    // Taken before the question, to show that No leaves this file the same byte for byte.
    const QByteArray before = FileBytes(small.final);
    QString question;
    AnswerBox(QMessageBox::No, &question);
    preview->ActionCropAll->trigger();
    EXPECT_EQ(question, "This operation cannot be undone. \nWould you like to crop all images?");
    EXPECT_EQ(FileBytes(small.final), before);

    AnswerBox(QMessageBox::Yes);
    preview->ActionCropAll->trigger();
    for (const PagePaths& page : {big, small}) {
        // ImageMagick 6 refuses a TIFF whose pixels take some hundred times
        // its size, as a plain page does in Zstandard.
        EXPECT_EQ(ReadPage(page.working).size(), QSize(1000, 1000));
        EXPECT_EQ(Identify(page.final, "%w %h"), "1000 1000");
    }
    EXPECT_EQ(ReadPage(small.working).pixelColor(900, 700), QColor(Qt::white));
    EXPECT_EQ(SubItem(list->item(1), 1), "Image size: 1000 x 1000");
    // Back on the page shown, with the list selection on it.
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    EXPECT_EQ(preview->windowTitle(), "big.png   (1000 X 1000)");
    EXPECT_FALSE(preview->ActionCrop->isEnabled());
    EXPECT_FALSE(preview->ActionCropAll->isEnabled());
}

// The cases run on one page, and No has to come first: it is checked against the bytes read at the
// start, which Yes then changes.
TEST_F(PreviewWindowTest, ClosingAfterAChangeAsksWhetherToCrop)
{
    const PagePaths page = Add("page.jpg", 300, 200);
    const QByteArray working = FileBytes(page.working);
    const QByteArray final = FileBytes(page.final);
    // The preview command works on the selected page, so one has to be selected.
    list->item(0)->setSelected(true);

    struct Case {
        QMessageBox::StandardButton answer;
        QString size;
    };
    for (const Case& c : {Case{QMessageBox::No, "300 200"}, Case{QMessageBox::Yes, "150 100"}}) {
        QString question;
        // The preview opened below is modal, so all that happens inside it has to be arranged
        // here. The inner answer is arranged in turn before reject(), which opens the question.
        AnswerNextModal([&](QWidget*) {
            DragSelection({0, 0, 150, 100});
            AnswerBox(c.answer, &question);
            preview->resize(640, 480);
            preview->reject();
        });
        window->Action_PreviewExecute();
        EXPECT_EQ(question, "The selection was modified.\nDo you want to crop?");
        EXPECT_EQ(Identify(page.final, "%w %h"), c.size);
        EXPECT_EQ(SubItem(list->item(0), 1), "Image size: " + QString(c.size).replace(" ", " x "));
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(FileBytes(page.working), working);
            EXPECT_EQ(FileBytes(page.final), final);
        }
    }
    // The size given to the window just before it was closed must have been stored.
    SettingsKey key;
    EXPECT_EQ(key.Int("PWidth"), 640);
    EXPECT_EQ(key.Int("PHeight"), 480);
}

// Answering No gives up the new selection, but the paging still goes through. The first page keeps
// its 300 x 200 pixels and the crop action is off on the second.
TEST_F(PreviewWindowTest, PagingAwayAfterAChangeAsksToo)
{
    Add("one.png", 300, 200);
    Add("two.png", 300, 200);
    Show(0);
    DragSelection({0, 0, 100, 100});
    QString question;
    AnswerBox(QMessageBox::No, &question);
    preview->ActionNext->trigger();
    EXPECT_EQ(question, "The selection was modified.\nDo you want to crop?");
    EXPECT_EQ(preview->PageIndex, 1);
    EXPECT_EQ(ReadPage(WorkingCopyOf(list->item(0))).size(), QSize(300, 200));
    EXPECT_FALSE(preview->ActionCrop->isEnabled());
}

// A quarter turn swaps 120 x 80 to 80 x 120 in both files, the title and the list item. Turning
// left restores the size.
TEST_F(PreviewWindowTest, TurnRewritesThePageAndItsItem)
{
    const PagePaths page = Add("page.jpg", 120, 80);
    Show(0);
    preview->ActionRotateRight->trigger();
    EXPECT_EQ(preview->windowTitle(), "page.jpg   (80 X 120)");
    EXPECT_EQ(Identify(page.working, "%w %h"), "80 120");
    EXPECT_EQ(Identify(page.final, "%w %h"), "80 120");
    EXPECT_EQ(SubItem(list->item(0), 1), "Image size: 80 x 120");
    preview->ActionRotateLeft->trigger();
    EXPECT_EQ(preview->windowTitle(), "page.jpg   (120 X 80)");
}

// Covers a page that cannot be loaded and a crop that cannot be done. In both cases the message
// appears and what was there before stays.
TEST_F(PreviewWindowTest, FailuresAreShownAndLeaveThePage)
{
    const PagePaths first = Add("one.png", 300, 200);
    const PagePaths second = Add("two.png", 100, 50);
    Show(0);

    // The next page's file is gone: an error, and the picture stays.
    QFile::remove(second.final);
    QString error;
    AnswerBox(QMessageBox::Ok, &error);
    preview->ActionNext->trigger();
    EXPECT_EQ(error, "Can't load image. File does not exist");
    EXPECT_EQ(preview->Bitmap.size(), QSize(300, 200));
    EXPECT_EQ(preview->Selection(), (ScanRect{0, 0, 300, 200}));

    // A crop whose working copy is gone keeps the final file.
    preview->PageIndex = 0;
    // Loads the first page again, so that the crop below starts from a page that is properly
    // shown.
    preview->ShowListPage();
    const QByteArray final = FileBytes(first.final);
    // The page is already on screen, so only the crop, which reads the working copy, notices that
    // the file is gone.
    QFile::remove(first.working);
    DragSelection({0, 0, 100, 100});
    AnswerBox(QMessageBox::Ok, &error);
    preview->ActionCrop->trigger();
    EXPECT_EQ(error, "The page was not cropped and is unchanged: Can't load image. File does not exist");
    EXPECT_EQ(FileBytes(first.final), final);
}

// Replaces the window's printer by one that writes a PDF, so that no real printer is needed and
// the pages can be counted with pdfinfo.
TEST_F(PreviewWindowTest, PrintSendsTheWorkingCopyToThePrinter)
{
    Add("page.jpg", 600, 400);
    QString output = dir.filePath("printed.pdf");
    // The path is captured by reference, so changing output later sends the next print job
    // elsewhere without a new factory.
    preview->MakePrinter = [&output] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        return printer;
    };
    Show(0);
    preview->ActionPrint->trigger();
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {output});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

    // A printer that cannot start is reported.
    output = dir.filePath("missing/printed.pdf");
    QString error;
    AnswerBox(QMessageBox::Ok, &error);
    preview->ActionPrint->trigger();
    EXPECT_TRUE(error.startsWith("The page could not be printed")) << error.toStdString();
}

}  // namespace
