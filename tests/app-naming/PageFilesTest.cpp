/*
 * Checks the texts and preview choices of the page list, and the renaming and deleting of page
 * files on disk. RenameFinalFile returns the new path, or an empty string when it refuses, and
 * DeletePageFiles reports whether the final file went. The disk tests work in temporary folders
 * and look at names and contents afterwards.
 */
#include "core/pages/PageFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillow {
namespace {

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file is there.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PageTexts, SizesAsTheListShowsThem)
{
    EXPECT_EQ(ImageSizeText(1000, 2000), "Image size: 1000 x 2000");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FileSizeText(1234.5, english), "File size: 1,234.50 kb");
    EXPECT_EQ(FileSizeText(0.98, english), "File size: 0.98 kb");
    EXPECT_EQ(FileSizeText(1234.5, QLocale(QLocale::German, QLocale::Germany)), "File size: 1.234,50 kb");
}

TEST(PageTexts, PreviewShowsTheWorkingCopyOfJpeg2000Pages)
{
    // The extension decides, in either case of letters; a file merely called jp2 has none and is
    // shown itself.
    EXPECT_EQ(PreviewSourcePath("/d/a.jp2", "/t/a.bmp"), "/t/a.bmp");
    EXPECT_EQ(PreviewSourcePath("/d/a.JP2", "/t/a.bmp"), "/t/a.bmp");
    EXPECT_EQ(PreviewSourcePath("/d/a.jpg", "/t/a.bmp"), "/d/a.jpg");
    EXPECT_EQ(PreviewSourcePath("/d/jp2", "/t/a.bmp"), "/d/jp2");
}

TEST(PageTexts, ThumbnailWindowCentresTheFittedPicture)
{
    // Each offset is half of the side minus 100: (50 - 100) / 2 is -25. For 33 it is -33.5, which
    // integer division cuts to -33, where rounding down would give -34.
    EXPECT_EQ(ThumbnailWindowOrigin(50, 100), QPoint(-25, 0));
    EXPECT_EQ(ThumbnailWindowOrigin(100, 50), QPoint(0, -25));
    EXPECT_EQ(ThumbnailWindowOrigin(33, 100), QPoint(-33, 0));  // truncated toward zero
    EXPECT_EQ(ThumbnailWindowOrigin(100, 100), QPoint(0, 0));
}

class RenameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("sub");
        Write(dir.filePath("page.jpg"), "page");
        Write(dir.filePath("other.jpg"), "other");
    }
    QTemporaryDir dir;
};

TEST_F(RenameTest, RenamesWithinTheFolder)
{
    const QString renamed = RenameFinalFile(dir.filePath("page.jpg"), "invoice.jpg");
    EXPECT_EQ(renamed, dir.filePath("invoice.jpg"));
    EXPECT_EQ(Read(renamed), "page");
    EXPECT_FALSE(QFile::exists(dir.filePath("page.jpg")));
}

TEST_F(RenameTest, RefusedNamesLeaveEverythingInPlace)
{
    // The list covers empty and dot names, paths that lead elsewhere, and names already taken by a
    // file or a folder. The last one holds a NUL, at which a system call would stop reading and
    // see just "a".
    const QString names[] = {"", ".", "..", "../page.jpg", "sub/page.jpg", "/tmp/page.jpg", "other.jpg",
                             "sub", QString("a") + QChar(u'\0') + "b"};
    for (const QString& name : names) {
        EXPECT_EQ(RenameFinalFile(dir.filePath("page.jpg"), name), QString()) << name.toStdString();
        EXPECT_EQ(Read(dir.filePath("page.jpg")), "page") << name.toStdString();
    }
    EXPECT_EQ(Read(dir.filePath("other.jpg")), "other");  // never overwritten
    EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(RenameTest, MissingFileCannotBeRenamed)
{
    EXPECT_EQ(RenameFinalFile(dir.filePath("gone.jpg"), "new.jpg"), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath("new.jpg")));
}

TEST(DeletePageFiles, WorkingCopyGoesOnlyWithItsFinalFile)
{
    QTemporaryDir dir;
    Write(dir.filePath("a.jpg"), "a");
    Write(dir.filePath("a.bmp"), "a");
    // The order matters: if the working copy went first and the final file then could not be
    // deleted, the page would have lost the copy that edits start from.
    EXPECT_TRUE(DeletePageFiles(dir.filePath("a.jpg"), dir.filePath("a.bmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.bmp")));

    // A final file that cannot be deleted (a non-empty folder, which even
    // root cannot unlink) keeps its working copy.
    QDir(dir.path()).mkpath("b.jpg/inner");
    Write(dir.filePath("b.bmp"), "b");
    EXPECT_FALSE(DeletePageFiles(dir.filePath("b.jpg"), dir.filePath("b.bmp")));
    EXPECT_TRUE(QFile::exists(dir.filePath("b.bmp")));
}

}  // namespace
}  // namespace quillow
