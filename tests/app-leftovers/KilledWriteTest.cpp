// A program killed while a document save or a merge replaces a file leaves
// the old file as it was, and its next start removes the temporary file the
// killed write left, also in a folder that is neither the destination nor a
// recent one.
#include "core/pages/Leftovers.h"
#include "core/pages/UnfinishedWrites.h"
#include "recognition/DocumentWriters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class KilledWriteTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        // The settings store is made on first use, from here on in this folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(QStringLiteral("config"))));
    }

    // Runs the writer until it is killed; false when it was not.
    bool KilledWriting(const QString& kind, const QString& target, const QString& page)
    {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), systemTemp_.path());
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QStringLiteral(QUILLOW_KILLED_WRITER), {kind, target, page});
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
    ASSERT_EQ(EntriesOf(folder_.path()).size(), 2) << EntriesOf(folder_.path()).join(u' ').toStdString();
    EXPECT_EQ(quillow::UnfinishedWriteFolders(), QStringList{folder_.path()});

    quillow::RemoveDeadInstanceLeftovers(systemTemp_.path());

    EXPECT_EQ(EntriesOf(folder_.path()), QStringList{name});
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_TRUE(quillow::UnfinishedWriteFolders().isEmpty());
}

TEST_F(KilledWriteTest, AWriteThatEndsTakesItsFolderOffTheRecord)
{
    quillow::RecordUnfinishedWrites();
    const QString target = folder_.filePath(QStringLiteral("text.docx"));
    recognition::SaveAllPages(target, {QStringLiteral("Only page")});
    EXPECT_EQ(EntriesOf(folder_.path()), QStringList{QStringLiteral("text.docx")});
    EXPECT_TRUE(quillow::UnfinishedWriteFolders().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SavesAndMerges, KilledWriteTest, ::testing::Values("docx", "txt", "rtf", "pdf"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
