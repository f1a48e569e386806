#include "paths/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using paths::TemporaryFolder;

namespace {

TEST(TemporaryFolderTest, TheTempVariableIsUsedAsGiven)
{
    QTemporaryDir base;
    {
        TemporaryFolder folder(base.path() + "/named/", base.path());
        EXPECT_EQ(folder.path(), base.path() + "/named");
    }
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST(TemporaryFolderTest, WithoutTheVariableAPrivateUniqueFolderLivesWhileInUse)
{
    QTemporaryDir base;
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

    // At the end an empty folder goes; one with a page still in it stays.
    QFile page(kept + "/QuillowPro.bmp");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    const QString gone = first->path();
    first.reset();
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo::exists(page.fileName()));
}

TEST(TemporaryFolderTest, AnUnusableBaseGivesNothing)
{
    TemporaryFolder folder(QString(), "/nonexistent/quillow");
    EXPECT_EQ(folder.path(), QString());
}

TEST(TemporaryFolderTest, TheProcessFolderFollowsTemp)
{
    QTemporaryDir temp;
    qputenv("TEMP", temp.path().toUtf8());
    EXPECT_EQ(paths::TempFolder(), temp.path());
    qunsetenv("TEMP");
    EXPECT_EQ(paths::TempFolder(), temp.path()); // decided once, at the first call
}

} // namespace
