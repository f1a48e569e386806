// Presets in the settings store: saving, listing, reading and closing gaps.
#include "core/settings/Presets.h"
#include "core/settings/SettingsKey.h"
#include "registry/Registry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillow;

namespace {

// The user's settings file lives in a private folder for the whole binary.
class PrivateConfig : public ::testing::Environment {
public:
    // Runs before the first test, so the variable is already set when a test first opens the
    // settings store.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }

private:
    // The folder is deleted together with this object, so it has to live as long as the tests do.
    QTemporaryDir dir_;
};
// Registered during static initialization, ahead of the test run. GoogleTest takes ownership of
// the object, so it must not be deleted here.
const auto* const kConfig = ::testing::AddGlobalTestEnvironment(new PrivateConfig);

// Gives each test an empty settings key, so the first preset saved gets number 1. Numbers() looks
// at the raw keys and Names() at what the program lists, and a gap in the numbering shows as a
// difference between the two.
class PresetStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry::Registry reg;
        // Deletes the whole settings key and flushes, so no preset of an earlier test remains in
        // memory or on disk.
        reg.DeleteKey(SettingsKey::Path());
        registry::Store::user().flush();
    }
    // Sets the name only and leaves the other values at their defaults.
    static void Save(const QString& name)
    {
        PresetValues v;
        v.name = name;
        SavePreset(v);
    }
    static QList<int> Numbers()
    {
        QList<int> numbers;
        registry::Registry reg;
        // Probes each number instead of stopping at the first missing one, and goes past 100 to
        // see the keys that closing gaps leaves alone.
        for (int n = 1; n <= 120; ++n)
            if (reg.KeyExists(PresetKeyPath(n)))
                numbers << n;
        return numbers;
    }
    static QStringList Names()
    {
        QStringList names;
        for (const PresetEntry& p : ListPresets())
            names << p.name;
        return names;
    }
};

TEST_F(PresetStoreTest, WhatIsSavedIsReadBack)
{
    PresetValues v;
    v.name = QStringLiteral("Invoices \\ R&D");
    v.scanner = -1;
    v.mode = 1;
    v.resolution = 4;
    v.size = 3;
    v.format = 6;
    v.contrast = -20;
    v.threshold = 140;
    v.brightness = 35;
    v.jpegCompression = 60;
    v.tiffCompression = 3;
    v.destination = QStringLiteral("/srv/scans");
    v.fileNameTemplate = QStringLiteral("Inv_<###>");
    v.adf = true;
    v.hasSize = true;
    // These fractions have exact float values, so the area can be compared for equality after it
    // was stored and read.
    v.area = {10.5f, 20.25f, 300.75f, 400.f};
    EXPECT_EQ(SavePreset(v), 1);
    const StoredPreset p = ReadPreset(1);
    EXPECT_EQ(p.scanner, -1);
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.format, 6);
    EXPECT_EQ(p.contrast, -20);
    EXPECT_EQ(p.threshold, 140);
    EXPECT_EQ(p.jpegCompression, 60);
    EXPECT_EQ(p.tiffCompression, 3);
    EXPECT_FALSE(p.printer) << "not written without a printer";
    EXPECT_EQ(p.destination, QStringLiteral("/srv/scans"));
    EXPECT_EQ(p.adf, true);
    EXPECT_EQ(p.duplex, false);
    // Asserted because the next line dereferences the area.
    ASSERT_TRUE(p.area);
    EXPECT_EQ(*p.area, v.area);
    // A name is a value of its numbered key: a backslash in it makes no key.
    EXPECT_EQ(Names(), QStringList{v.name});
    EXPECT_EQ(Numbers(), QList<int>{1});
}

TEST_F(PresetStoreTest, AnIncompleteAreaOrAWrongTypedValueReadsAsAbsent)
{
    Save(QStringLiteral("a"));
    {
        registry::Registry reg;
        reg.OpenKey(PresetKeyPath(1), false);
        // With a single one of its values gone, the whole area has to read as absent and not as a
        // partly filled one.
        reg.DeleteValue(QStringLiteral("B"));
        // Text where a number belongs, and a number where text belongs in the line after: both
        // must read as absent.
        reg.WriteString(QStringLiteral("Mode"), QStringLiteral("two"));
        reg.WriteInteger(QStringLiteral("Destination"), 5);
    }
    const StoredPreset p = ReadPreset(1);
    EXPECT_FALSE(p.area);
    EXPECT_FALSE(p.mode);
    EXPECT_FALSE(p.destination);
    // An untouched value still reads as saved, so a bad neighbour does not spoil the rest of the
    // preset.
    EXPECT_EQ(p.resolution, -1);
}

TEST_F(PresetStoreTest, ListingStopsAtTheFirstGapAndDeleteClosesGaps)
{
    for (const char* name : {"one", "two", "three"})
        Save(QString::fromLatin1(name));
    // Leaves keys 1 and 3. Listing stops at the missing 2 and finds only "one", until closing the
    // gaps moves "three" down to 2.
    DeletePreset(2);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("one")});
    ClosePresetGaps();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("one"), QStringLiteral("three")}));

    // Gaps made outside the program, several in a row; keys from 100 up stay.
    {
        registry::Registry reg;
        // With 1 and 2 already there, six keys lie below 100 (1, 2, 5, 6, 9, 99). They become 1 to
        // 6, while 100 and 105 keep their numbers.
        for (int n : {5, 6, 9, 99, 100, 105})
            reg.CreateKey(PresetKeyPath(n));
    }
    ClosePresetGaps();
    EXPECT_EQ(Numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 100, 105}));
    // A new preset takes the first free number.
    Save(QStringLiteral("new"));
    // Index 6 is the seventh number found. It is 7, the first free one, and not 106 after the
    // highest key.
    EXPECT_EQ(Numbers().value(6), 7);
}

TEST_F(PresetStoreTest, RenameAcceptsAnyTextAndTouchesOnlyItsPreset)
{
    Save(QStringLiteral("one"));
    Save(QStringLiteral("two"));
    // An empty name and one with a line break are both kept as given. Number 7 does not exist, and
    // renaming it must not create a key, which the check of the numbers confirms.
    RenamePreset(2, QString());
    RenamePreset(1, QStringLiteral("line\nbreak"));
    RenamePreset(7, QStringLiteral("missing"));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("line\nbreak"), QString()}));
    EXPECT_EQ(Numbers(), (QList<int>{1, 2}));
}

}  // namespace
