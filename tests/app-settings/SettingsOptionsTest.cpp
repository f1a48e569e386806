// The settings window's options without the window: reading them over what
// the window shows, and storing them, through the real settings file.
#include "core/settings/SettingsKey.h"
#include "core/settings/SettingsOptions.h"
#include "registry/Registry.h"
#include "registry/Store.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The settings file goes to a private folder of this process.
void UsePrivateFolders()
{
    // The folder is static, so it is made on the first call and lasts until the process ends; the
    // paths put into the environment below stay valid for every test of this program.
    static QTemporaryDir home;
    for (auto [variable, sub] : {std::pair{"HOME", ""}, std::pair{"XDG_CONFIG_HOME", "/config"},
                                 std::pair{"XDG_DATA_HOME", "/data"}}) {
        const QString path = home.path() + QLatin1String(sub);
        QDir().mkpath(path);
        // This changes the environment of this process alone, so the shell that started the tests
        // keeps its own values.
        qputenv(variable, path.toUtf8());
    }
}

class SettingsOptionsTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first SetUp, so the variables already point at the private folder
    // when SetUp first touches the store.
    static void SetUpTestSuite() { UsePrivateFolders(); }
    void SetUp() override
    {
        // An empty key at the start of each test is what lets a test take a missing value as proof
        // that nothing was written.
        registry::Registry().DeleteKey(SettingsKey::Path());
        registry::Store::user().flush();
    }

    // Options unlike the defaults in every field.
    static SettingsOptions Shown()
    {
        SettingsOptions o;
        o.language = QStringLiteral("Polish");
        o.units = 1;
        o.autoCrop = false;
        o.update = true;
        o.save = false;
        o.skipBlank = true;
        // The resolution is text here, as it is typed; the settings file holds it as a number.
        o.previewResolution = QStringLiteral("150");
        o.jpegCompression = 30;
        o.tiffCompression = 4;
        o.showUI = true;
        o.showIndicators = true;
        o.suppressErrors = false;
        o.feederLoaded = true;
        o.overrideResetPaper = false;
        return o;
    }
};

// Compares with EXPECT, not ASSERT, so one run names every field that differs. A field added to
// SettingsOptions has to be added here and in Shown(), or these tests pass without looking at it.
void ExpectSame(const SettingsOptions& a, const SettingsOptions& b)
{
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.units, b.units);
    EXPECT_EQ(a.autoCrop, b.autoCrop);
    EXPECT_EQ(a.update, b.update);
    EXPECT_EQ(a.save, b.save);
    EXPECT_EQ(a.skipBlank, b.skipBlank);
    EXPECT_EQ(a.previewResolution, b.previewResolution);
    EXPECT_EQ(a.jpegCompression, b.jpegCompression);
    EXPECT_EQ(a.tiffCompression, b.tiffCompression);
    EXPECT_EQ(a.showUI, b.showUI);
    EXPECT_EQ(a.showIndicators, b.showIndicators);
    EXPECT_EQ(a.suppressErrors, b.suppressErrors);
    EXPECT_EQ(a.feederLoaded, b.feederLoaded);
    EXPECT_EQ(a.overrideResetPaper, b.overrideResetPaper);
}

TEST_F(SettingsOptionsTest, AnEmptyKeyKeepsWhatTheWindowShowsExceptTheScanAreaOverride)
{
    SettingsOptions read = Shown();
    // `read` goes in holding the shown options, and each value missing from the key leaves its
    // field as it was. The override goes in as false, so a true afterwards can come only from the
    // rule for absent values.
    ReadStoredOptions(SettingsKey(), read);
    SettingsOptions expected = Shown();
    expected.overrideResetPaper = true;  // absent reads as ticked
    ExpectSame(read, expected);
}

TEST_F(SettingsOptionsTest, StoredOptionsComeBackTypedAndWhole)
{
    {
        // The writing key goes out of scope before the next one is opened, so the checks read
        // through a fresh key object.
        SettingsKey key;
        ASSERT_TRUE(StoreOptions(key, Shown()));
    }
    SettingsKey key;
    EXPECT_EQ(key.String(QStringLiteral("Lang")), QStringLiteral("Polish"));
    EXPECT_EQ(key.Int(QStringLiteral("PreviewResolution")), 150);  // a number, not the text
    EXPECT_EQ(key.Int(QStringLiteral("TIFFCompression")), 4);
    EXPECT_EQ(key.Bool(QStringLiteral("OverrideResetPaper")), false);
    // Starts from the defaults, from which Shown() differs throughout: an option lost on either
    // the way in or the way out would show up as a difference.
    SettingsOptions read;
    ReadStoredOptions(key, read);
    ExpectSame(read, Shown());
}

TEST_F(SettingsOptionsTest, BadStoredValuesKeepWhatTheWindowShows)
{
    {
        SettingsKey key;
        key.SetString(QStringLiteral("Lang"), QStringLiteral("Klingon"));
        key.SetInt(QStringLiteral("Units"), 2);
        key.SetString(QStringLiteral("Save"), QStringLiteral("no"));  // wrong type
        // One below the lowest quality the slider offers, so the shown 30 has to stay.
        key.SetInt(QStringLiteral("JPEGCompression"), 0);
        key.SetInt(QStringLiteral("TIFFCompression"), -1);
        // 300 would be accepted as a number; it is refused here for being text, and the shown
        // "150" stays.
        key.SetString(QStringLiteral("PreviewResolution"), QStringLiteral("300"));
        // Text is not converted to a false. A value of the wrong type counts as absent, and for
        // this option absent means true.
        key.SetString(QStringLiteral("OverrideResetPaper"), QStringLiteral("0"));
    }
    SettingsOptions read = Shown();
    ReadStoredOptions(SettingsKey(), read);
    SettingsOptions expected = Shown();
    expected.overrideResetPaper = true;
    ExpectSame(read, expected);

    {
        // The key is not emptied in between: these three entries replace bad ones, and the others
        // written above remain.
        SettingsKey key;
        key.SetString(QStringLiteral("Lang"), QStringLiteral("german"));  // names compare with case
        key.SetInt(QStringLiteral("TIFFCompression"), 0);
        key.SetInt(QStringLiteral("JPEGCompression"), 100);
    }
    // Starting again from the shown values, 4 and 30, means the 0 and the 100 below must have come
    // from the key. Both are the accepted ends of their ranges.
    read = Shown();
    ReadStoredOptions(SettingsKey(), read);
    EXPECT_EQ(read.language, QStringLiteral("Polish"));
    EXPECT_EQ(read.tiffCompression, 0);
    EXPECT_EQ(read.jpegCompression, 100);
}

TEST_F(SettingsOptionsTest, OnlyAWholeResolutionInRangeIsStoredAndThenNothingAtAll)
{
    // The accepted range is 1 to 2400, checked on both sides of each end. Leading zeros are
    // dropped, so "0075" gives 75, and a number too large for an int gives no value instead of a
    // wrapped one.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"100", 100}, {"1", 1}, {"1200", 1200}, {"0075", 75}, {"", std::nullopt}, {"0", std::nullopt},
        {"2400", 2400}, {"2401", std::nullopt}, {"99999999999", std::nullopt}, {"-5", std::nullopt}, {"12.5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PreviewResolutionFromText(QString::fromLatin1(c.text)), c.value);
    }

    SettingsOptions refused = Shown();
    refused.previewResolution = QString();
    SettingsKey key;
    // The other options are all acceptable, so the resolution has to be checked before the first
    // write; otherwise some of the names below would already be in the key.
    EXPECT_FALSE(StoreOptions(key, refused));
    for (const char* name : {"Lang", "Units", "Save", "TIFFCompression", "PreviewResolution", "OverrideResetPaper"})
        EXPECT_FALSE(key.Has(QString::fromLatin1(name))) << name;
}

}  // namespace
