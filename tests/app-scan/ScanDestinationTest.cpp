/*
 * Checks how typed destination text becomes a folder, when that folder counts as existing, how it
 * is created and whether files can be made in it. The tests work on real temporary folders, since
 * the results depend on the file system. Text that does not name an absolute path is refused at
 * every step, so nothing lands in the current folder by accident.
 */
#include "core/scanning/ScanDestination.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using quillow::CanCreateFilesIn;
using quillow::CreateScanDestination;
using quillow::ScanDestinationExists;
using quillow::ScanDestinationFolder;

TEST(ScanDestination, TypedTextNamesOneAbsoluteFolder)
{
    struct Case {
        const char* typed;
        const char* folder;
    };
    const Case cases[] = {
        {"/tmp/scans", "/tmp/scans"},
        {"  /tmp/scans/  ", "/tmp/scans"},
        {"/tmp//scans/./x/..", "/tmp/scans"},
        {"", ""},
        {"   ", ""},
        {"scans", ""},
        {"./scans", ""},
        {"../scans", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanDestinationFolder(QString::fromUtf8(c.typed)), QString::fromUtf8(c.folder)) << c.typed;
}

TEST(ScanDestination, EmptyOrRelativeNeitherExistsNorIsCreated)
{
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    const QString before = QDir::currentPath();
    // Any folder made from a relative path would appear in this private one, where the test can
    // look for it.
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    EXPECT_FALSE(ScanDestinationExists(QString()));
    EXPECT_FALSE(ScanDestinationExists(QStringLiteral(".")));
    EXPECT_FALSE(CreateScanDestination(QStringLiteral("relative")));
    EXPECT_FALSE(QDir(cwd.filePath(QStringLiteral("relative"))).exists());
    // The current folder is process-wide, so it is put back for later tests before cwd is removed.
    QDir::setCurrent(before);
}

TEST(ScanDestination, CreatesOneLevelOnly)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString child = root.filePath(QStringLiteral("scans"));
    EXPECT_FALSE(ScanDestinationExists(child));
    // The spaces around the path are trimmed, as in the typed text.
    EXPECT_TRUE(CreateScanDestination(QStringLiteral(" %1 ").arg(child)));
    EXPECT_TRUE(ScanDestinationExists(child));

    EXPECT_FALSE(CreateScanDestination(root.filePath(QStringLiteral("a/b"))));
    // The missing parent must not be left behind when creation is refused.
    EXPECT_FALSE(QDir(root.filePath(QStringLiteral("a"))).exists());

    QFile file(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(ScanDestinationExists(file.fileName()));
    EXPECT_FALSE(CreateScanDestination(file.fileName() + QStringLiteral("/sub")));
}

TEST(ScanDestination, WriteTestLeavesTheFolderAsItWas)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A user's file and a planted link under the old probe name are left alone.
    QFile user(root.filePath(QStringLiteral("quillow.tmp")));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("user data");
    user.close();
    const QString target = root.filePath(QStringLiteral("target"));
    ASSERT_EQ(symlink(target.toUtf8().constData(), root.filePath(QStringLiteral(".quillow.tmp")).toUtf8().constData()), 0);
    // Hidden and System are needed to list the dot file and a link whose target does not exist.
    const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    EXPECT_TRUE(CanCreateFilesIn(root.path()));

    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), QByteArray("user data"));
    // Opening the link for writing would have created its target.
    EXPECT_FALSE(QFile::exists(target));
}

TEST(ScanDestination, WriteTestFailsWhereNothingCanBeCreated)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EXPECT_FALSE(CanCreateFilesIn(QString()));
    EXPECT_FALSE(CanCreateFilesIn(root.filePath(QStringLiteral("missing"))));
    // Root may write regardless of permission bits, so the locked folder proves nothing there.
    if (geteuid() != 0) {
        const QString locked = root.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(CanCreateFilesIn(locked));
        // Write permission is restored so that the temporary folder can be removed.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

}  // namespace
