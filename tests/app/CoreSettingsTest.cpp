// The settings model without a window: what is read and written, through the
// real settings file.
#include "core/settings/MainSettings.h"
#include "core/update/ProgramVersion.h"
#include "core/settings/SettingsKey.h"
#include "core/settings/StartupSwitches.h"
#include "registry/Registry.h"
#include "registry/Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Works on the real settings file, in a temporary home shared by the whole suite. SetUpTestSuite
// must redirect the folders before the first use of Store::user(), and SetUp deletes the key so
// that no test sees values written by another.
class CoreSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static, so the folder outlives this function and stays there for all tests of the suite.
        static QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("config"));
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    }
    void SetUp() override
    {
        registry::Registry().DeleteKey(SettingsKey::Path());
        registry::Store::user().flush();
    }
};

TEST_F(CoreSettingsTest, AnEmptyKeyGivesTheDefaults)
{
    const LoadedSettings s = ReadMainSettings(SettingsKey());
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(s.language);
    EXPECT_FALSE(s.maximised);
    EXPECT_FALSE(s.showUI);
    EXPECT_FALSE(s.showIndicators);
    EXPECT_TRUE(s.suppressErrors);
    EXPECT_FALSE(s.feederLoaded);
    EXPECT_TRUE(s.autoCrop);
    EXPECT_TRUE(s.overrideResetPaper);
    EXPECT_EQ(s.jpegCompression, 75);
    EXPECT_EQ(s.tiffCompression, 2);
    EXPECT_EQ(s.fileNameTemplate, QStringLiteral("Quillow_<D>_<###>"));
    ASSERT_TRUE(s.device);
    EXPECT_EQ(s.device->scanner, 0);
    EXPECT_FALSE(s.device->mode);
    EXPECT_TRUE(s.device->destination.endsWith(QStringLiteral("/Quillow Pro")));
    EXPECT_TRUE(QDir::isAbsolutePath(s.device->destination));
    EXPECT_TRUE(s.recentFolders.isEmpty());
}

TEST_F(CoreSettingsTest, WrittenValuesReadBackThroughTheFile)
{
    SavedSettings saved;
    saved.scanner = 1;
    saved.mode = 0;
    saved.resolution = 8;
    // A negative value must come back with its sign and not as a large unsigned number; the raw
    // read of "Size" below checks this.
    saved.size = -1;
    saved.format = 6;
    saved.printer = 2;
    // The space, the ampersand and the angle brackets of the template below check that such
    // characters pass through the file unchanged.
    saved.destination = QStringLiteral("/home/u/Scans & Notes");
    saved.fileNameTemplate = QStringLiteral("Doc_<T>_<##>");
    saved.adf = true;
    saved.orientation = true;
    saved.width = 1100;
    saved.height = 720;
    saved.top = 15;
    saved.left = 25;
    saved.split = 400;
    saved.defaultAction = 1;
    {
        // The block ends the key's life before a second store opens the same file.
        SettingsKey key;
        WriteMainSettings(key, saved);
    }
    // A second store on the same file sees what the first wrote.
    registry::Store other(registry::Store::user().filePath());
    registry::Registry reg(other);
    ASSERT_TRUE(reg.OpenKey(SettingsKey::Path(), false));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Size")), -1);
    // Switches are stored as numbers and folders as text. The types matter, because a value of the
    // wrong type is read as absent.
    EXPECT_EQ(reg.GetDataType(QStringLiteral("ADF")), registry::ValueType::DWord);
    EXPECT_EQ(reg.GetDataType(QStringLiteral("Destination")), registry::ValueType::String);

    const LoadedSettings s = ReadMainSettings(SettingsKey());
    ASSERT_TRUE(s.device);
    EXPECT_EQ(s.device->scanner, 1);
    EXPECT_EQ(s.device->mode, 0);
    EXPECT_EQ(s.device->resolution, 8);
    EXPECT_EQ(s.device->format, 6);
    EXPECT_EQ(s.device->printer, 2);
    EXPECT_EQ(s.device->destination, saved.destination);
    EXPECT_EQ(s.device->adf, true);
    // Nothing above sets duplex, so this is the default of SavedSettings making the round trip;
    // the same goes for maximised below.
    EXPECT_EQ(s.device->duplex, false);
    EXPECT_EQ(s.device->orientation, true);
    EXPECT_EQ(s.fileNameTemplate, saved.fileNameTemplate);
    EXPECT_EQ(s.windowWidth, 1100);
    EXPECT_EQ(s.windowHeight, 720);
    EXPECT_EQ(s.maximised, false);
    EXPECT_EQ(s.windowTop, 15);
    EXPECT_EQ(s.windowLeft, 25);
    EXPECT_EQ(s.split, 400);
    EXPECT_EQ(s.defaultAction, 1);
}

// The size on screen, 1920 by 1080, is not what gets stored: with maximised set, the minimum of
// 956 by 646 takes its place, and the position 5, 6 is not written at all.
TEST_F(CoreSettingsTest, MaximisedStoresTheMinimumSizeAndDropsThePosition)
{
    SavedSettings saved;
    saved.width = 1920;
    saved.height = 1080;
    saved.top = 5;
    saved.left = 6;
    saved.maximised = true;
    saved.minimumWidth = 956;
    saved.minimumHeight = 646;
    {
        SettingsKey key;
        WriteMainSettings(key, saved);
        // Neither value was set in saved, and the key was empty before, so an unset field must
        // leave no entry rather than a made-up number.
        EXPECT_FALSE(key.Has(QStringLiteral("Printer")));
        EXPECT_FALSE(key.Has(QStringLiteral("DefaultAction")));
    }
    const LoadedSettings s = ReadMainSettings(SettingsKey());
    EXPECT_EQ(s.maximised, true);
    EXPECT_EQ(s.windowWidth, 956);
    EXPECT_EQ(s.windowHeight, 646);
    EXPECT_FALSE(s.windowTop);
    EXPECT_FALSE(s.windowLeft);
}

// Each value but the last has the type its reader does not expect. Were the text "0" converted to
// a number, Save and SuppressErrors would read as false; true shows that the default was used
// instead.
TEST_F(CoreSettingsTest, WrongTypedValuesReadAsAbsent)
{
    {
        SettingsKey key;
        key.SetString(QStringLiteral("Save"), QStringLiteral("0"));
        key.SetString(QStringLiteral("SuppressErrors"), QStringLiteral("0"));
        key.SetInt(QStringLiteral("Lang"), 3);
        // A bad entry is skipped without ending the list or leaving a blank: item 1 is still read
        // and becomes the only folder.
        key.SetInt(QStringLiteral("MRUItem0"), 7);
        key.SetString(QStringLiteral("MRUItem1"), QStringLiteral("/b"));
    }
    const LoadedSettings s = ReadMainSettings(SettingsKey());
    EXPECT_TRUE(s.save);
    EXPECT_TRUE(s.suppressErrors);
    EXPECT_FALSE(s.language);
    EXPECT_EQ(s.recentFolders, QStringList{"/b"});
}

TEST(RecentFolderList, NewestFirstAtMostFiveExactCaseSensitiveMatch)
{
    RecentFolderList list({"/a", "/b", "/c", "/d", "/e"});
    // A folder already in the list is refused and keeps its place; it does not move to the front.
    // An empty name is refused too.
    EXPECT_FALSE(list.Add(QStringLiteral("/c")));
    EXPECT_FALSE(list.Add(QString()));
    EXPECT_EQ(list.Folders(), (QStringList{"/a", "/b", "/c", "/d", "/e"}));
    // "/C" differs from "/c" by case alone, so it counts as new: it goes to the front and "/e",
    // now the sixth, drops off the end.
    EXPECT_TRUE(list.Add(QStringLiteral("/C")));
    EXPECT_EQ(list.Folders(), (QStringList{"/C", "/a", "/b", "/c", "/d"}));
}

TEST(StartupSwitches, TheUpdateCheckRunsOnMondaysAndThursdaysOnlyWhenEnabled)
{
    const QDate monday(2026, 12, 14);
    // Walks one whole week from a Monday, so offset 0 is Monday and offset 3 is Thursday; with the
    // setting off, no day may start the updater.
    for (int offset = 0; offset < 7; ++offset) {
        const QDate day = monday.addDays(offset);
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ShouldStartUpdater(true, day), offset == 0 || offset == 3);
        EXPECT_FALSE(ShouldStartUpdater(false, day));
    }
}

TEST(ProgramVersion, TheLogLineShowsThreePartsInQuotes)
{
    // The fourth part, 12, is left out of the line.
    EXPECT_EQ(VersionLogLine({3, 7, 0, 12}), QStringLiteral("Version:\t\"3.7.0\""));
    // The program's own version must give the same line, so a new version number needs a change
    // here and in the log test of LifecycleTest.
    const ProgramVersion version = ReadProgramVersion();
    EXPECT_EQ(VersionLogLine(version), QStringLiteral("Version:\t\"3.7.0\""));
}

}  // namespace
