// A program killed while a document save or a merge replaces a file leaves
// the old file as it was, and its next start removes the temporary file the
// killed write left, also in a folder that is neither the destination nor a
// recent one.
#include "core/pages/Leftovers.h"
#include "core/pages/UnfinishedWrites.h"
#include "recognition/DocumentWriters.h"
#include "registry/Store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <scankit/SiblingFile.h>

#include <string>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The names in the folder, one blank between two.
std::string EntriesOf(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(u' ')
        .toStdString();
}

std::string Folders(const QStringList& folders)
{
    return folders.join(u' ').toStdString();
}

class KilledWriteTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        // The settings store is made on first use, from here on in this folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(QStringLiteral("config"))));
    }

    // Runs the writer until it is killed; false when it was not.
    bool KilledWriting(const QString& kind, const QString& target, const QString& page,
                       const QString& removedWhole = QString())
    {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), systemTemp_.path());
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QStringLiteral(QUILLOW_KILLED_WRITER), {kind, target, removedWhole, page});
        return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::CrashExit;
    }

    static inline QTemporaryDir* home_ = new QTemporaryDir;
    QTemporaryDir systemTemp_;
    QTemporaryDir folder_;
};

TEST_P(KilledWriteTest, TheOldFileStaysAndTheNextStartRemovesWhatTheKilledWriteLeft)
{
    const QString kind = QString::fromLatin1(GetParam());
    const QString name = QStringLiteral("text.") + kind;
    const QString target = folder_.filePath(name);
    const QByteArray old = "The document as it was before the save.\n";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QTemporaryDir pages;
    const QString page = pages.filePath(QStringLiteral("page.bmp"));
    QImage white(40, 30, QImage::Format_Grayscale8);
    white.fill(255);
    ASSERT_TRUE(white.save(page));

    ASSERT_TRUE(KilledWriting(kind, target, page));
    EXPECT_EQ(ReadAll(target), old);
    // The kill came with the new file complete beside the old one.
    ASSERT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << EntriesOf(folder_.path());
    EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), folder_.path().toStdString());

    quillow::RemoveDeadInstanceLeftovers(systemTemp_.path());

    EXPECT_EQ(EntriesOf(folder_.path()), name.toStdString());
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), "");
}

TEST_F(KilledWriteTest, AWriteThatEndsTakesItsFolderOffTheRecord)
{
    quillow::RecordUnfinishedWrites(QString());
    const QString target = folder_.filePath(QStringLiteral("text.docx"));
    recognition::SaveAllPages(target, {QStringLiteral("Only page")});
    EXPECT_EQ(EntriesOf(folder_.path()), "text.docx");
    EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), "");
    EXPECT_FALSE(ReadAll(registry::Store::user().filePath()).contains("UnfinishedWrites")) << "an empty key stayed";
}

// The program's private temporary folder goes whole at the next start: a
// write killed in it or below it needs no record, one beside it does.
TEST_F(KilledWriteTest, WritesWhereTheStartRemovesEverythingAreLeftOffTheRecord)
{
    const QString removedWhole = folder_.filePath(QStringLiteral("quillow-pro-abcdef"));
    struct Case {
        const char* folder;
        bool recorded;
    };
    for (const Case& c : {Case{"quillow-pro-abcdef", false}, Case{"quillow-pro-abcdef/sub", false},
                          Case{"quillow-pro-abcdefg", true}, Case{".", true}}) {
        SCOPED_TRACE(c.folder);
        const QString folder = QDir::cleanPath(folder_.filePath(QString::fromLatin1(c.folder)));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(KilledWriting(QStringLiteral("txt"), folder + QStringLiteral("/text.txt"), QString(),
                                  removedWhole + u'/'));
        EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), c.recorded ? folder.toStdString() : "");
        quillow::ForgetUnfinishedWriteFolders();
    }
}

// A scan holds its folder from the first page to the end: on record all
// along, and off it once the scan ends.
TEST_F(KilledWriteTest, AFolderHeldForARunOfWritesStaysOnRecordUntilTheHoldEnds)
{
    quillow::RecordUnfinishedWrites(QString());
    {
        const scankit::UnfinishedFolderHold hold(QFile::encodeName(folder_.filePath(QStringLiteral("1.txt"))).toStdString());
        EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), folder_.path().toStdString());
        for (const char* name : {"1.txt", "2.txt"}) {
            recognition::SaveAllPages(folder_.filePath(QString::fromLatin1(name)), {QStringLiteral("A page")});
            EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), folder_.path().toStdString());
        }
    }
    EXPECT_EQ(Folders(quillow::UnfinishedWriteFolders()), "");
    EXPECT_FALSE(ReadAll(registry::Store::user().filePath()).contains("UnfinishedWrites")) << "an empty key stayed";
    EXPECT_EQ(EntriesOf(folder_.path()), "1.txt 2.txt");
}

INSTANTIATE_TEST_SUITE_P(SavesAndMerges, KilledWriteTest, ::testing::Values("docx", "txt", "rtf", "pdf"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
