/*
 * Runs the import of image files through the real main window and checks the list rows, the files
 * on disk and the messages that result. The sources are small pages written into the fixture's
 * temporary folder, and the finished pages go to a folder inside it. Most tests call
 * ImportImageFiles directly, while the last one goes through the open dialog. An answer to a modal
 * box has to be queued before the call that opens the box, because that call comes back only after
 * the box is closed.
 */
#include "main/ImageItem.h"
#include "TestPages.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace pageops_test;

class ImportWindowTest : public PageWindowTest {
protected:
    void SetUp() override
    {
        // The base creates the window and sets the pointers `window` and `list`, which are null
        // until then.
        PageWindowTest::SetUp();
        destination = dir.filePath("out");
        // The folder has to exist on disk, or each import would first stop at the question whether
        // to create it.
        QDir().mkdir(destination);
        window->edt_Destination->setText(destination);
    }
    QString Source(const QString& name, int width = 40, int height = 30)
    {
        const QString path = dir.filePath(name);
        WritePage(path, width, height, 24);
        return path;
    }

    QString destination;
};

TEST_F(ImportWindowTest, ImportedPagesJoinTheListAsScannedOnesDo)
{
    const QString photo = Source("photo.png", 50, 20);
    const QString book = dir.filePath("book.tif");
    WriteMultipage(book, 2, 30);
    // The blanks around the path must be dropped: the final paths below are expected in the folder
    // without them.
    window->edt_Destination->setText("  " + destination + "  ");

    window->ImportImageFiles({photo, book});
    ASSERT_EQ(list->count(), 3);
    // A file with one page keeps its name, while the pages of a multipage file get their number
    // before the extension, counted from 1.
    const QStringList captions{"photo.png", "book-1.tif", "book-2.tif"};
    for (int row = 0; row < 3; ++row) {
        const QListWidgetItem* item = list->item(row);
        EXPECT_EQ(item->text(), captions[row]);
        EXPECT_EQ(FinalPathOf(item), QDir(destination).filePath(captions[row]));
        EXPECT_TRUE(WorkingCopyOf(item).endsWith(".tif"));
        // PNG and TIFF files are compared by their decoded pixels, as the working copy may be of
        // another file type than the final file.
        EXPECT_EQ(ReadPixels(WorkingCopyOf(item)), ReadPixels(FinalPathOf(item)));
        EXPECT_TRUE(SubItem(item, 2).startsWith("File size: ")) << SubItem(item, 2).toStdString();
    }
    EXPECT_EQ(SubItem(list->item(0), 1), "Image size: 50 x 20");
    // Two pages of one book need a working copy each, or turning one page would change the other
    // as well.
    EXPECT_NE(WorkingCopyOf(list->item(1)), WorkingCopyOf(list->item(2)));
    EXPECT_EQ(window->sb_Panel3->text(), "3 files");
    EXPECT_TRUE(window->Action_PDF->isEnabled());
}

TEST_F(ImportWindowTest, ChosenFormatGivesTheExtensionWhenAsked)
{
    // With this set, the extension comes from the format box and not from the source, so page.bmp
    // becomes page.pdf.
    window->UseSelExt = true;
    window->cmb_Format->setCurrentIndex(window->cmb_Format->findText("PDF", Qt::MatchStartsWith));
    window->ImportImageFiles({Source("page.bmp")});
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "page.pdf");
}

TEST_F(ImportWindowTest, FilesThatCannotBeImportedAreNamedInOneMessage)
{
    // This file exists but holds no picture, whereas gone.jpg is never created, so both ways to
    // fail are covered.
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    QString message;
    int icon = QMessageBox::NoIcon;
    // Only one answer is queued for two failures, so both paths have to arrive in the same message
    // text.
    AnswerNextMessageBox(QMessageBox::Ok, &message, &icon);
    // The good file stands between the two bad ones: it is imported only if the loop goes on after
    // a failure.
    window->ImportImageFiles({dir.filePath("notes.png"), Source("good.png"), dir.filePath("gone.jpg")});
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(message.contains(dir.filePath("notes.png"))) << message.toStdString();
    EXPECT_TRUE(message.contains(dir.filePath("gone.jpg"))) << message.toStdString();
    EXPECT_FALSE(message.contains("good.png")) << message.toStdString();
    EXPECT_TRUE(window->StatusIsError);
}

TEST_F(ImportWindowTest, MissingDestinationIsOfferedAndMadeFirst)
{
    const QString page = Source("page.png");
    const QString missing = dir.filePath("new-folder");
    window->edt_Destination->setText(missing);

    QString question;
    // Answering No has to leave both the list and the disk as they were.
    AnswerNextMessageBox(QMessageBox::No, &question);
    window->ImportImageFiles({page});
    EXPECT_EQ(question, "Selected directory doesn't exists.\nWould you like to create it?");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(QFile::exists(missing));

    // The destination box still names the missing folder, so the same import asks again and this
    // time creates it before saving.
    AnswerNextMessageBox(QMessageBox::Yes);
    window->ImportImageFiles({page});
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(FinalPathOf(list->item(0)), QDir(missing).filePath("page.png"));
}

TEST_F(ImportWindowTest, AddFileImportsTheFilesChosenInTheOpenDialog)
{
    const QString page = Source("chosen.png");
    EXPECT_TRUE(window->Action_AddFile->isEnabled());
    QStringList filters;
    // The callback runs while trigger() below is still executing, so capturing the local variables
    // by reference is fine.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A failed ASSERT leaves only this callback. The filter list then stays empty and the size
        // check after trigger() fails too.
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        dialog->setDirectory(dir.path());
        TypeFileName(dialog, "chosen.png");
        // QFileDialog declares accept() protected, but it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    window->Action_AddFile->trigger();
    // The count is asserted first because first() needs a list that is not empty.
    ASSERT_EQ(filters.size(), 7);
    EXPECT_EQ(filters.first(), "Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "chosen.png");

    // Cancelling the dialog must add nothing to the one page already listed.
    AnswerNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    window->Action_AddFile->trigger();
    EXPECT_EQ(list->count(), 1);
}

}  // namespace
