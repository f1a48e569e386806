/*
 * Merges small generated images into TIFF and PDF files and has tiffinfo and pdfinfo, rather than
 * the merging library, judge the result. Each fixture works in its own temporary folder: one
 * prepares three readable pages for WriteMultipageFile, the other prepares pairs of final file and
 * working copy for DeleteMergedOriginals. Between them, IsSameFile is tested on different
 * spellings of a path, a question that also matters when originals are deleted after a merge.
 */
#include "OutsideTool.h"
#include "core/pages/MultipageMerge.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Multipage.h>

#include <vector>

using quillow::test::RunTool;

namespace {

// A working copy of width x height at 1, 8 or 24 bits, filled with `value`.
QString WriteWorkingCopy(const QTemporaryDir& dir, const QString& name, int width, int height, int bits,
                         std::uint8_t value = 0x55)
{
    scankit::DibHandle image = scankit::NewImage(width, height, bits);
    // Bits are rounded up to whole bytes, without padding between rows: 41 pixels at 1 bit give
    // (41 + 7) / 8 = 6 bytes, 64 pixels at 24 bits give 192. The default 0x55 is 01010101, so a
    // 1-bit page alternates its pixels.
    const std::vector<std::uint8_t> row(std::size_t((width * bits + 7) / 8), value);
    for (int y = 0; y < height; ++y)
        scankit::SetImageRow(image, y, row.data());
    const QString path = dir.filePath(name);
    scankit::WriteWorkingCopy(image, QFile::encodeName(path).toStdString());
    // The image belongs to this function; once it is written to disk the handle is no longer
    // needed.
    scankit::FreeImage(image);
    return path;
}

// A file that cannot be opened gives an empty array, so a missing target fails the comparison with
// its expected content.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MultipageMergeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each page has its own width, so 41, 48 and 64 identify the pages in a tool's output, and
        // its own depth, so one merge mixes 1, 8 and 24 bits.
        pages = {WriteWorkingCopy(dir, "a.bmp", 41, 31, 1), WriteWorkingCopy(dir, "b.bmp", 48, 38, 8),
                 WriteWorkingCopy(dir, "c.bmp", 64, 54, 24)};
    }
    QTemporaryDir dir;
    QStringList pages;
};

TEST_F(MultipageMergeTest, TiffHoldsEveryPageInListOrder)
{
    const QString target = dir.filePath("merged.tif");
    const quillow::MergeOutcome outcome = quillow::WriteMultipageFile(target, scankit::MultipageTiff, pages);
    ASSERT_EQ(outcome.status, quillow::MergeStatus::Written) << outcome.error.toStdString();
    const auto info = RunTool("tiffinfo", {"-D", target});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    EXPECT_EQ(info.output.count("TIFF Directory"), 3);
    const qsizetype first = info.output.indexOf("Image Width: 41");
    const qsizetype second = info.output.indexOf("Image Width: 48");
    const qsizetype third = info.output.indexOf("Image Width: 64");
    // indexOf gives -1 for a width that is absent. The rising chain starting at 0 or more
    // therefore proves that all three were found, as well as their order.
    EXPECT_TRUE(first >= 0 && first < second && second < third) << info.output.toStdString();
}

TEST_F(MultipageMergeTest, BlackAndWhitePagesCanGoInAsGrey)
{
    const QString target = dir.filePath("grey.tif");
    // One page only, so the Bits/Sample line can come from no other page. The second merge goes to
    // the same target without the option: it replaces the grey file and keeps the page at 1 bit.
    ASSERT_EQ(quillow::WriteMultipageFile(target, scankit::MultipageTiff, {pages[0]}, quillow::BlackWhitePages::AsGrey)
                  .status,
              quillow::MergeStatus::Written);
    const auto info = RunTool("tiffinfo", {target});
    EXPECT_TRUE(info.output.contains("Bits/Sample: 8")) << info.output.toStdString();
    ASSERT_EQ(quillow::WriteMultipageFile(target, scankit::MultipageTiff, {pages[0]}).status,
              quillow::MergeStatus::Written);
    EXPECT_TRUE(RunTool("tiffinfo", {target}).output.contains("Bits/Sample: 1"));
}

// The kind set last must not turn a .tif name into a PDF, nor the other way round.
TEST_F(MultipageMergeTest, NameDecidesTheFormatWhateverKindWasSetBefore)
{
    const QString tiff = dir.filePath("pages.tif");
    const QString pdf = dir.filePath("pages.pdf");
    ASSERT_EQ(quillow::WriteMultipageFile(pdf, scankit::MultipagePdf, pages).status, quillow::MergeStatus::Written);
    ASSERT_EQ(quillow::WriteMultipageFile(tiff, scankit::MultipageTiff, pages).status, quillow::MergeStatus::Written);
    // A TIFF starts with II or MM, depending on its byte order. Both files are examined only after
    // both merges, so neither may have been spoiled by the other.
    EXPECT_TRUE(Contents(tiff).startsWith("II*") || Contents(tiff).startsWith("MM"));
    const auto info = RunTool("pdfinfo", {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    // The line break after the 3 keeps a count such as 30 from matching.
    EXPECT_TRUE(info.output.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.output.toStdString();
}

// A page that cannot be read spoils the merge: nothing is written and a file
// already at the target stays as it was.
TEST_F(MultipageMergeTest, UnreadablePageLeavesTheExistingFileUntouched)
{
    QStringList expectedFiles{"a.bmp", "b.bmp", "c.bmp"};
    for (const QString name : {"merged.pdf", "merged.tif"}) {
        const QString target = dir.filePath(name);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier merge");
        old.close();
        QStringList withHole = pages;
        // The missing page goes in second, after a good one, so the merge fails with a page
        // already taken and others still to come.
        withHole.insert(1, dir.filePath("gone.bmp"));
        const int kind = name.endsWith(".pdf") ? scankit::MultipagePdf : scankit::MultipageTiff;
        const quillow::MergeOutcome outcome = quillow::WriteMultipageFile(target, kind, withHole);
        EXPECT_EQ(outcome.status, quillow::MergeStatus::Failed);
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_EQ(Contents(target), "earlier merge");
        // The folder is shared by both rounds: in the second, merged.pdf from the first is still
        // there and must be expected beside merged.tif. Any further name means that the failed
        // merge left something behind.
        expectedFiles.append(name);
        expectedFiles.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expectedFiles) << "no stray temporary file";
    }
}

TEST_F(MultipageMergeTest, MissingFolderCannotBeBegun)
{
    const quillow::MergeOutcome outcome =
        quillow::WriteMultipageFile(dir.filePath("no/such/folder/x.pdf"), scankit::MultipagePdf, pages);
    // A target that cannot be created has its own status, apart from Failed, and the library's
    // code for the reason comes in beginError.
    EXPECT_EQ(outcome.status, quillow::MergeStatus::CannotBegin);
    EXPECT_EQ(outcome.beginError, scankit::MultipageCannotCreate);
}

TEST_F(MultipageMergeTest, EmptyPageListWritesNothing)
{
    const QString target = dir.filePath("empty.pdf");
    // An empty list counts as a failure, not as a finished file with no pages.
    EXPECT_EQ(quillow::WriteMultipageFile(target, scankit::MultipagePdf, {}).status, quillow::MergeStatus::Failed);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(SameFile, OtherSpellingsOfOnePathAreTheSameFile)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    QFile(dir.filePath("sub/a.pdf")).open(QIODevice::WriteOnly);
    // The link points to the folder, so sub/a.pdf and link/a.pdf can be matched only by resolving
    // links on disk; tidying the text of the path is not enough.
    QFile::link(dir.filePath("sub"), dir.filePath("link"));
    const QString a = dir.filePath("sub/a.pdf");
    EXPECT_TRUE(quillow::IsSameFile(a, dir.path() + "/sub/./a.pdf"));
    EXPECT_TRUE(quillow::IsSameFile(a, dir.path() + "//sub//a.pdf"));
    EXPECT_TRUE(quillow::IsSameFile(a, dir.path() + "/sub/../sub/a.pdf"));
    EXPECT_TRUE(quillow::IsSameFile(a, dir.path() + "/link/a.pdf"));
    // Neither spelling exists on disk, yet they must match, so the comparison may not depend on
    // the file being there.
    EXPECT_TRUE(quillow::IsSameFile(dir.path() + "/sub/missing.pdf", dir.path() + "/sub/./missing.pdf"));
    // Names that differ only in case are different files here, which presumes a case-sensitive
    // file system.
    EXPECT_FALSE(quillow::IsSameFile(a, dir.path() + "/sub/A.pdf"));
    EXPECT_FALSE(quillow::IsSameFile(a, dir.path() + "/sub/b.pdf"));
}

class DeleteOriginalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // For each number the .jpg is the final file and the .bmp the working copy. The files are
        // empty, as only their existence is tested.
        for (const QString name : {"1.jpg", "1.bmp", "2.jpg", "2.bmp", "3.jpg", "3.bmp", "merged.pdf"}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const QString n : {"1", "2", "3"})
            pages.append({dir.filePath(n + ".jpg"), dir.filePath(n + ".bmp")});
        // A final file that cannot be deleted, even by root: a folder that is not empty.
        QFile::remove(pages[1].finalFile);
        QDir(dir.path()).mkpath("2.jpg/inside");
    }
    bool Exists(const QString& name) const { return QFileInfo::exists(dir.filePath(name)); }
    QTemporaryDir dir;
    QList<quillow::MergedPage> pages;
};

TEST_F(DeleteOriginalsTest, UndeletableFinalFileKeepsItsPageWhenAskedTo)
{
    const QList<bool> leaves =
        quillow::DeleteMergedOriginals(pages, dir.filePath("merged.pdf"), quillow::UndeletablePage::Stays);
    // The answer runs parallel to the pages given: true means the page may leave the list. The
    // second stays because its final file could not be deleted, and that does not stop the third
    // from being handled.
    EXPECT_EQ(leaves, (QList<bool>{true, false, true}));
    EXPECT_FALSE(Exists("1.jpg") || Exists("1.bmp") || Exists("3.jpg") || Exists("3.bmp"));
    // The working copy is kept along with the final file, so the page that stays is still
    // complete.
    EXPECT_TRUE(Exists("2.jpg") && Exists("2.bmp"));
}

TEST_F(DeleteOriginalsTest, UndeletableFinalFileStillLosesItsWorkingCopyWhenThePageLeaves)
{
    const QList<bool> leaves =
        quillow::DeleteMergedOriginals(pages, dir.filePath("merged.pdf"), quillow::UndeletablePage::Leaves);
    // With Leaves, the second page goes as well, although its final file remains on disk.
    EXPECT_EQ(leaves, (QList<bool>{true, true, true}));
    EXPECT_TRUE(Exists("2.jpg"));
    EXPECT_FALSE(Exists("2.bmp"));
}

// A page merged onto its own final file: the merged file survives under any
// spelling of its path.
TEST_F(DeleteOriginalsTest, MergedFileIsNeverDeleted)
{
    for (const QString& merged : {dir.filePath("3.jpg"), dir.path() + "/./3.jpg", dir.path() + "//3.jpg"}) {
        // Creates the file anew if an earlier round deleted it, so each spelling is judged on its
        // own.
        QFile(dir.filePath("3.jpg")).open(QIODevice::WriteOnly);
        const QList<bool> leaves = quillow::DeleteMergedOriginals({pages[2]}, merged, quillow::UndeletablePage::Stays);
        // Sparing the final file does not hold the page back, even under Stays: it counts as
        // merged and leaves.
        EXPECT_EQ(leaves, QList<bool>{true});
        EXPECT_TRUE(Exists("3.jpg")) << merged.toStdString();
    }
}

}  // namespace
