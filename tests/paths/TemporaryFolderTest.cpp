/*
 * Tests the lifetime of temporary folders: how the path is chosen, that a folder disappears with
 * its object, and that leftovers of ended processes are cleared. Most tests work in a
 * QTemporaryDir of their own and list it afterwards to see what remains. The cleanup test forks a
 * child that ends without running destructors, which leaves a real abandoned folder beside live
 * and foreign ones.
 */
#include "paths/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using paths::TemporaryFolder;

namespace {

TEST(TemporaryFolderTest, TheTempVariableIsUsedAsGiven)
{
    QTemporaryDir base;
    {
        // The inner block ends the object's life before the base is listed. The trailing slash is
        // dropped from the path.
        TemporaryFolder folder(base.path() + "/named/", base.path());
        EXPECT_EQ(folder.path(), base.path() + "/named");
    }
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST(TemporaryFolderTest, WithoutTheVariableAPrivateUniqueFolderLivesWhileInUse)
{
    QTemporaryDir base;
    // optional lets the test destroy the folders at a chosen moment. One base ends in a slash and
    // the other does not; both must give direct children of the base.
    std::optional<TemporaryFolder> first(std::in_place, QString(), base.path() + "/");
    std::optional<TemporaryFolder> second(std::in_place, QString(), base.path());
    const QString kept = second->path();
    for (const QString& path : {first->path(), second->path()}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.absolutePath(), base.path());
        EXPECT_EQ(info.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                          | QFile::WriteUser | QFile::ExeUser);
    }
    EXPECT_NE(first->path(), second->path());

    // At the end each folder goes with what the run left in it.
    QFile page(kept + "/QuillowPro.bmp");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    ASSERT_TRUE(QDir(kept).mkdir("OCR"));
    ASSERT_TRUE(QFile::copy(page.fileName(), kept + "/OCR/page.bmp"));
    const QString gone = first->path();
    first.reset();
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST(TemporaryFolderTest, AnUnusableBaseGivesNothing)
{
    TemporaryFolder folder(QString(), "/nonexistent/quillow");
    // A base that does not exist leads to an empty path, not an exception.
    EXPECT_EQ(folder.path(), QString());
}

TEST(TemporaryFolderTest, TheProcessFolderFollowsTemp)
{
    QTemporaryDir temp;
    // TEMP must be set before the first TempFolder() call in this process, since that call fixes
    // the answer; an earlier call elsewhere in the program would make this test fail.
    qputenv("TEMP", temp.path().toUtf8());
    EXPECT_EQ(paths::TempFolder(), temp.path());
    qunsetenv("TEMP");
    EXPECT_EQ(paths::TempFolder(), temp.path()); // decided once, at the first call
}

TEST(TemporaryFolderTest, FoldersOfEndedProcessesAreRemovedAtStartOthersStay)
{
    QTemporaryDir base;
    // A process that ended without cleaning up, as after kill -9.
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips destructors. Its folder therefore stays behind,
    // and its copy of base does not delete the directory the parent still uses.
    if (child == 0) {
        TemporaryFolder folder(QString(), base.path());
        QFile page(folder.path() + "/working-copy.bmp");
        page.open(QIODevice::WriteOnly);
        page.write("pixels");
        // Closed explicitly, because _exit would not flush buffered data.
        page.close();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    // Waiting makes sure the child has ended before its folder is judged abandoned.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The folder's name is unique and known only to the child, so the parent finds it by listing.
    const QStringList dead = QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(dead.size(), 1);

    // A live folder, one without a lock (an earlier version's, maybe live), and things that
    // are not ours to remove.
    QDir(base.path()).mkpath("quillow-pro-old123/sub");
    TemporaryFolder live(QString(), base.path());
    // The temporary QFile closes at the end of the statement and leaves an empty file.
    QFile(live.path() + "/page.bmp").open(QIODevice::WriteOnly);
    QDir(base.path()).mkpath("quillow-pro-notes");
    QDir(base.path()).mkpath("elsewhere");
    QFile(base.path() + "/elsewhere/keep").open(QIODevice::WriteOnly);
    // The link shares the folders' name prefix but leads elsewhere. Cleanup must neither remove it
    // nor follow it to the file behind it.
    ASSERT_TRUE(QFile::link(base.path() + "/elsewhere", base.path() + "/quillow-pro-linked"));

    paths::RemoveAbandonedTemporaryFolders(base.path());
    // Only the ended child's folder goes; a matching name alone is not enough for removal.
    EXPECT_FALSE(QFileInfo::exists(base.path() + "/" + dead[0]));
    EXPECT_TRUE(QFileInfo::exists(base.path() + "/quillow-pro-old123/sub"));
    EXPECT_TRUE(QFileInfo::exists(live.path() + "/page.bmp"));
    EXPECT_TRUE(QFileInfo::exists(base.path() + "/quillow-pro-notes"));
    EXPECT_TRUE(QFileInfo::exists(base.path() + "/elsewhere/keep"));
    EXPECT_TRUE(QFileInfo(base.path() + "/quillow-pro-linked").isSymLink());
}

} // namespace
