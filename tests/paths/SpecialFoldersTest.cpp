/*
 * Checks where the special folders lie, that asking for one creates it, and which permissions new
 * folders get. The fixture points the environment at a fresh temporary home before each test, so
 * the tests start with no folders and leave the real home alone.
 */
#include "paths/SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace paths;

namespace {

// Qt reports the owner's rights again as the current user's, so both sets are needed for an exact
// comparison. Group and others get nothing.
constexpr auto kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                          | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// A home of our own with nothing made yet.
class SpecialFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The config path is not created, so settings of whoever runs the tests stay out. The data
        // path ends in a slash to show that results drop it.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data/").toUtf8());
    }
    QString home(const QString& rest) const { return home_.path() + rest; }

    QTemporaryDir home_;
};

TEST_F(SpecialFoldersTest, EachFolderIsMadeAndGivenWithoutTrailingSeparator)
{
    const struct {
        int csidl;
        QString expected;
    } cases[] = {
        {CSIDL_COMMON_APPDATA, home("/data")},
        {CSIDL_MYPICTURES, home("/Pictures")},
        {CSIDL_PERSONAL, home("/Documents")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csidl);
        // Absence is checked first, so that the folder found afterwards must come from the call.
        ASSERT_FALSE(QFileInfo::exists(c.expected));
        EXPECT_EQ(GetSpecialFolderPath(c.csidl), c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
        EXPECT_EQ(GetSpecialFolderPath(c.csidl), c.expected); // and again once it exists
    }
    EXPECT_EQ(QFileInfo(home("/data")).permissions(), kPrivate);
}

TEST_F(SpecialFoldersTest, OtherNumbersAndUnmakeableFoldersGiveNothing)
{
    for (int csidl : {0, 0x1a, 0x28, -1})
        EXPECT_EQ(GetSpecialFolderPath(csidl), QString()) << csidl;

    // A plain file occupies the folder's name, so the folder cannot be made.
    QFile blocker(home("/data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_COMMON_APPDATA), QString());
    EXPECT_FALSE(CreateProgramDataFolder());
}

TEST_F(SpecialFoldersTest, TheProgramDataFolderIsPrivateAndMadeOnRequest)
{
    // Asking for the path does not create the folder; CreateProgramDataFolder does, with both
    // levels private, and succeeds again when they exist.
    EXPECT_EQ(ProgramDataFolder(), home("/data/Fennick/Quillow Pro"));
    EXPECT_FALSE(QFileInfo::exists(ProgramDataFolder()));
    ASSERT_TRUE(CreateProgramDataFolder());
    for (const QString& folder : {home("/data/Fennick"), home("/data/Fennick/Quillow Pro")}) {
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QFileInfo(folder).permissions(), kPrivate) << folder.toStdString();
    }
    EXPECT_TRUE(CreateProgramDataFolder());
}

} // namespace
