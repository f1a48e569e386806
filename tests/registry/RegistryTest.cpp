/*
 * Exercises the Registry calls a program uses: typed reads and writes, name lookup, key handling
 * and the saving of changes. Changes go through a Registry into its store and reach the file when
 * the key is closed. Tests of persistence therefore open a second store on the same path and read
 * from that, while the others check the return values and the log of a single store. A read of a
 * missing or wrongly typed value gives nullopt, which keeps it apart from a stored zero or empty
 * value.
 */
#include "StoreFixture.h"

#include <QFileInfo>

#include <climits>
#include <cmath>

using registry::Registry;
using registry::ValueType;

namespace {

class RegistryTest : public StoreFixture {};

// Texts that could break a line-based quoted format: quotes, a final backslash that might escape
// the closing quote, line breaks, and text that looks like a value or section line. The null
// string must come back as present but empty; QString treats null and empty as equal.
const QStringList kAwkwardStrings = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral("/home/ann/R&D/Scans & Co"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("C:\\dir\\"),
    QStringLiteral("\\\\\"\\"),
    QStringLiteral("line one\nline two\r\n\ttab"),
    QStringLiteral("ends with a newline\n"),
    QString::fromUtf8("Zürich – 東京 😀"),
    QStringLiteral("=\"x\"=dword:00000001"),
    QStringLiteral("[HKEY_CURRENT_USER\\Injected]"),
};

TEST_F(RegistryTest, ValuesOfEveryTypeSurviveTheFile)
{
    const QList<int> integers = {0, 1, -1, INT_MIN, INT_MAX, 75};
    // The explicit length keeps the leading NUL. The other bytes include a comma, backslash, quote
    // and line break, which mean something in the file's own syntax.
    const QByteArray binary("\x00\xff\x01,\\\"\n", 7);
    // Compared exactly, not within a tolerance. The last number is the next double after 1.0, so
    // losing a single bit in storage fails the test.
    const QList<double> floats = {0.0, 0.29, -1e300, 8.499, std::nextafter(1.0, 2.0)};
    {
        // The scope ends this store before the next one opens, so the reads below cannot be served
        // from its memory.
        auto store = openStore();
        Registry key(*store);
        ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
        for (int i = 0; i < kAwkwardStrings.size(); ++i)
            EXPECT_TRUE(key.WriteString(QStringLiteral("S%1").arg(i), kAwkwardStrings[i]));
        for (int i = 0; i < integers.size(); ++i)
            key.WriteInteger(QStringLiteral("I%1").arg(i), integers[i]);
        for (int i = 0; i < floats.size(); ++i)
            key.WriteFloat(QStringLiteral("F%1").arg(i), floats[i]);
        key.WriteBinary(QStringLiteral("Bin"), binary);
        // An empty value must still exist after the reread; a lost one would give nullopt instead
        // of an empty array.
        key.WriteBinary(QStringLiteral("Empty"), {});
        key.WriteBool(QStringLiteral("Yes"), true);
        key.WriteBool(QStringLiteral("No"), false);
        // The names need escaping as much as the values do, and each value repeats its name so a
        // mix-up would show.
        for (const QString& name : {QStringLiteral("say \"hi\""), QStringLiteral("a\\b"), QString::fromUtf8("Ä&ö")})
            key.WriteString(name, name);
        ASSERT_TRUE(key.CloseKey());
    }
    EXPECT_TRUE(fileText().startsWith("REGEDIT4\n"));

    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, false));
    for (int i = 0; i < kAwkwardStrings.size(); ++i)
        EXPECT_EQ(key.ReadString(QStringLiteral("S%1").arg(i)), kAwkwardStrings[i]) << i;
    for (int i = 0; i < integers.size(); ++i)
        EXPECT_EQ(key.ReadInteger(QStringLiteral("I%1").arg(i)), integers[i]) << i;
    for (int i = 0; i < floats.size(); ++i)
        EXPECT_EQ(key.ReadFloat(QStringLiteral("F%1").arg(i)), floats[i]) << i;
    EXPECT_EQ(key.ReadBinary(QStringLiteral("Bin")), binary);
    EXPECT_EQ(key.ReadBinary(QStringLiteral("Empty")), QByteArray());
    EXPECT_EQ(key.ReadBool(QStringLiteral("Yes")), true);
    EXPECT_EQ(key.ReadBool(QStringLiteral("No")), false);
    for (const QString& name : {QStringLiteral("say \"hi\""), QStringLiteral("a\\b"), QString::fromUtf8("Ä&ö")})
        EXPECT_EQ(key.ReadString(name), name);
    // The backslash in the value name "a\b" must not have made a subkey.
    EXPECT_EQ(key.GetKeyNames(), QStringList());
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
}

TEST_F(RegistryTest, RecentFoldersWithAmpersandsKeepTheirTextAndOrder)
{
    const QStringList folders = {QStringLiteral("/home/ann/R&D"), QStringLiteral("/srv/Tom & Jerry/scans"),
                                 QStringLiteral("/tmp/&&"), QStringLiteral("/a&b/c&d/"), QStringLiteral("/plain")};
    {
        // CloseKey is not called here, so the changes have to be saved as the key and store go out
        // of scope.
        auto store = openStore();
        Registry key(*store);
        ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
        for (int i = 0; i < folders.size(); ++i)
            key.WriteString(QStringLiteral("MRUItem%1").arg(i), folders[i]);
    }
    // The ampersands stand in the file as they are, neither doubled nor escaped.
    EXPECT_TRUE(fileText().contains("\"MRUItem1\"=\"/srv/Tom & Jerry/scans\"\n"));
    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, false));
    QStringList read;
    for (int i = 0; i < 5; ++i)
        if (key.ValueExists(QStringLiteral("MRUItem%1").arg(i)))
            read << *key.ReadString(QStringLiteral("MRUItem%1").arg(i));
    // The numbered names carry the order: slot i must give back folder i.
    EXPECT_EQ(read, folders);
    EXPECT_EQ(key.GetValueNames().size(), 5);
}

TEST_F(RegistryTest, AWrongTypedValueReadsAsAbsentAndIsLogged)
{
    // Each value has a type that one of the reads below does not accept. L is hex, but its 4 bytes
    // are not the size of a stored float.
    writeFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n"
              "\"Units\"=\"1\"\n\"Save\"=hex:01\n\"Lang\"=dword:00000001\n\"L\"=hex:00,00,80,3f\n"
              "\"Mode\"=dword:00000002\n");
    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, true));

    // Existence does not depend on type, so a value can exist and still read as nullopt.
    EXPECT_TRUE(key.ValueExists(QStringLiteral("Units")));
    EXPECT_EQ(key.GetDataType(QStringLiteral("Units")), ValueType::String);
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Units")), std::nullopt);
    EXPECT_EQ(key.ReadBool(QStringLiteral("Save")), std::nullopt);
    EXPECT_EQ(key.ReadString(QStringLiteral("Lang")), std::nullopt);
    EXPECT_EQ(key.ReadFloat(QStringLiteral("L")), std::nullopt);
    EXPECT_EQ(key.ReadFloat(QStringLiteral("Mode")), std::nullopt);
    // One line for each of the five failed reads, in call order: index 0 is Units and index 3 is
    // L.
    ASSERT_EQ(log().size(), 5) << log().join('\n').toStdString();
    EXPECT_TRUE(log()[0].contains("\"Units\"") && log()[0].contains("REG_SZ") && log()[0].contains("REG_DWORD"));
    EXPECT_TRUE(log()[3].contains("4 bytes"));

    // The right type still reads, and a rewrite with the right type mends the value.
    EXPECT_EQ(key.ReadString(QStringLiteral("Units")), QStringLiteral("1"));
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Mode")), 2);
    // Writing replaces the old type along with the data, so the string becomes a dword.
    key.WriteInteger(QStringLiteral("Units"), 1);
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Units")), 1);
    // Reads with the right type add nothing to the log.
    EXPECT_EQ(log().size(), 5);
}

TEST_F(RegistryTest, NamesIgnoreCaseButKeepIt)
{
    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
    key.WriteString(QStringLiteral("FileNameTemplate"), QStringLiteral("a"));
    key.WriteString(QStringLiteral("FILENAMETEMPLATE"), QStringLiteral("b"));
    key.CloseKey();

    ASSERT_TRUE(key.OpenKey(QStringLiteral("software\\FENNICK\\quillow pro"), false));
    // The two writes met in one value, which keeps the spelling of the first and the text of the
    // second. Key paths ignore case in the same way, as the reopening shows.
    EXPECT_EQ(key.GetValueNames(), QStringList{QStringLiteral("FileNameTemplate")});
    EXPECT_EQ(key.ReadString(QStringLiteral("filenametemplate")), QStringLiteral("b"));
}

TEST_F(RegistryTest, KeysAreMadeListedMovedAndDeletedWithTheirValues)
{
    auto store = openStore();
    Registry key(*store);
    // Without the create flag a missing key is not made, which the KeyExists check confirms.
    EXPECT_FALSE(key.OpenKey(kSettingsKey, false));
    EXPECT_FALSE(key.KeyExists(kSettingsKey));
    ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
    // Each preset is made through its own Registry on the shared store, and the outer key must
    // list them without being reopened.
    for (int n : {1, 2, 3}) {
        Registry preset(*store);
        ASSERT_TRUE(preset.OpenKey(kSettingsKey + QStringLiteral("\\Preset%1").arg(n), true));
        preset.WriteString(QStringLiteral("Name"), QStringLiteral("preset %1").arg(n));
        preset.WriteFloat(QStringLiteral("L"), n * 1.5);
        ASSERT_TRUE(preset.CreateKey(QStringLiteral("Deeper")));
    }
    EXPECT_EQ(key.GetKeyNames(), (QStringList{"Preset1", "Preset2", "Preset3"}));
    EXPECT_TRUE(key.KeyExists(QStringLiteral("Preset2\\Deeper")));                // relative to the open key
    EXPECT_TRUE(key.KeyExists(QStringLiteral("\\") + kSettingsKey + "\\Preset2")); // from the root

    // Deleting takes the subkeys along, so "Deeper" goes too. A second try returns false, as the
    // key is gone.
    ASSERT_TRUE(key.DeleteKey(QStringLiteral("Preset2")));
    EXPECT_FALSE(key.KeyExists(QStringLiteral("Preset2\\Deeper")));
    EXPECT_FALSE(key.DeleteKey(QStringLiteral("Preset2")));
    // The target check ignores case: "preset1" clashes with Preset1, and Preset3 stays where it
    // is.
    EXPECT_FALSE(key.MoveKey(QStringLiteral("Preset3"), QStringLiteral("preset1"))); // target exists
    // Works because Preset2 was deleted above. From here Preset2 holds what was written for n = 3:
    // the name "preset 3", L = 3 * 1.5 = 4.5 and the subkey.
    ASSERT_TRUE(key.MoveKey(QStringLiteral("Preset3"), QStringLiteral("Preset2")));
    EXPECT_FALSE(key.MoveKey(QStringLiteral("Preset3"), QStringLiteral("Preset4"))); // source gone
    EXPECT_TRUE(key.CloseKey());

    auto reread = openStore();
    Registry again(*reread);
    ASSERT_TRUE(again.OpenKey(kSettingsKey + QStringLiteral("\\Preset2"), false));
    EXPECT_EQ(again.ReadString(QStringLiteral("Name")), QStringLiteral("preset 3"));
    EXPECT_EQ(again.ReadFloat(QStringLiteral("L")), 4.5);
    EXPECT_EQ(again.GetKeyNames(), QStringList{QStringLiteral("Deeper")});
    EXPECT_FALSE(again.KeyExists(QStringLiteral("\\") + kSettingsKey + "\\Preset3"));
    EXPECT_TRUE(again.DeleteValue(QStringLiteral("name")));
    EXPECT_FALSE(again.ValueExists(QStringLiteral("Name")));
    EXPECT_FALSE(again.DeleteValue(QStringLiteral("Name")));
}

TEST_F(RegistryTest, WritesNeedAnOpenKeyAndUsableNames)
{
    auto store = openStore();
    Registry key(*store);
    // With no key open there is nowhere to write, so the call returns false.
    EXPECT_FALSE(key.WriteInteger(QStringLiteral("Units"), 1));
    ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
    // A line break in a name is refused outright, unlike one in a string value, which is stored.
    EXPECT_FALSE(key.WriteInteger(QStringLiteral("two\nlines"), 1));
    EXPECT_FALSE(key.OpenKey(QStringLiteral("bad\nkey"), true));
    // The three refusals above leave two log lines between them.
    EXPECT_EQ(log().size(), 2);
    EXPECT_TRUE(key.CloseKey());
    EXPECT_EQ(key.GetValueNames(), QStringList());
}

TEST_F(RegistryTest, AFailedSaveIsReportedAndRetriedOnTheNextClose)
{
    // The settings folder's place is taken by a file, so the folder cannot be made.
    QFile blocker(dir_.filePath(QStringLiteral("cfg")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
    key.WriteString(QStringLiteral("Lang"), QStringLiteral("German"));
    // CloseKey reports the failed save, but the store keeps the change for another try.
    EXPECT_FALSE(key.CloseKey());
    ASSERT_FALSE(log().isEmpty());
    EXPECT_TRUE(log().last().contains("cannot save"));

    QFile::remove(dir_.filePath(QStringLiteral("cfg")));
    // Nothing is written again before this, so "German" can reach the file just from what the
    // store kept.
    EXPECT_TRUE(store->flush());
    auto reread = openStore();
    Registry again(*reread);
    ASSERT_TRUE(again.OpenKey(kSettingsKey, false));
    EXPECT_EQ(again.ReadString(QStringLiteral("Lang")), QStringLiteral("German"));
}

TEST(RegistryPathTest, TheDefaultFileLivesInTheConfigFolder)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // An EXPECT, not an ASSERT, so that a failure still reaches the line that unsets the variable,
    // which is shared by the whole process.
    EXPECT_EQ(registry::Store::defaultFilePath(), config.path() + "/Fennick/Quillow Pro/settings.reg");
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
