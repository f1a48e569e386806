/*
 * Feeds a store settings files that are damaged, far too deep, very full or reached through
 * symbolic links, and checks what a save leaves on disk. A test typically puts raw bytes or a link
 * in place, opens a store on them, saves through a Registry, and then inspects the folder, the
 * file text and the collected log. The bytes or link must be there before the store opens, and the
 * save comes from CloseKey, so the results are checked after it.
 */
#include "StoreFixture.h"

#include <QFileInfo>

#include <unistd.h>

using registry::Registry;

namespace {

class HostileFileTest : public StoreFixture {
protected:
    // Gives bare file names, not paths, so callers put "cfg/" in front. A missing folder gives an
    // empty list.
    QStringList damagedCopies() const
    {
        return QDir(dir_.filePath(QStringLiteral("cfg"))).entryList({QStringLiteral("settings.reg.damaged-*")}, QDir::Files);
    }

    // Changes one value and closes the key, which makes the store rewrite the file. A failed
    // ASSERT leaves just this helper, not the calling test.
    void writeUnits(registry::Store& store, int units)
    {
        Registry key(store);
        ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
        key.WriteInteger(QStringLiteral("Units"), units);
        ASSERT_TRUE(key.CloseKey());
    }
};

// A file that cannot be opened reads as empty, so compare the result with text that is not.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(HostileFileTest, AFileThatCannotBeReadWholeIsKeptBesideBeforeItIsReplaced)
{
    const QByteArray valid = "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n\"Lang\"=\"German\"\n";
    QByteArray utf16("\xff\xfe");
    // Widens each ASCII byte to two by adding a NUL, which after the ff fe mark gives
    // little-endian UTF-16.
    for (char c : QByteArray("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE]\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    // Texts with NUL bytes carry an explicit length, since QByteArray would otherwise stop at the
    // first NUL. In the last case "\0\0001" is two NULs and then the digit 1, which makes 22
    // bytes.
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18)},
        {"UTF-16 export", utf16},
        {"garbage after valid lines", valid + "\x01\x02 trailing noise\n"},
        {"NUL bytes", valid + QByteArray("\"Units\"=dword:0000\0\0001\n", 22)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies from the case before must go, or the count of one below would not hold.
        for (const QString& copy : damagedCopies())
            QFile::remove(dir_.filePath(QStringLiteral("cfg/") + copy));
        writeFile(c.text);
        auto store = openStore();
        writeUnits(*store, 2);

        const QStringList copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1);
        // The copy must match the damaged input byte for byte, while the settings file itself is
        // valid again.
        EXPECT_EQ(readAll(dir_.filePath(QStringLiteral("cfg/") + copies[0])), c.text);
        EXPECT_TRUE(fileText().startsWith("REGEDIT4\n"));
        // The program is told once.
        EXPECT_EQ(store->takeDamagedCopies(), QStringList{dir_.filePath(QStringLiteral("cfg/") + copies[0])});
        EXPECT_EQ(store->takeDamagedCopies(), QStringList());
    }
}

TEST_F(HostileFileTest, AGoodFileLeavesNoCopy)
{
    writeFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n\"Lang\"=\"German\"\n");
    auto store = openStore();
    writeUnits(*store, 2);
    EXPECT_EQ(damagedCopies(), QStringList());
    EXPECT_EQ(store->takeDamagedCopies(), QStringList());
}

TEST_F(HostileFileTest, AnAbsurdlyDeepKeyIsRefusedAndTheRestIsKept)
{
    // The closing bracket is added below, so the header is well formed and its depth is the sole
    // reason to refuse it.
    QByteArray deep = "[HKEY_CURRENT_USER";
    for (int level = 0; level < 40000; ++level)
        deep += "\\k";
    writeFile("REGEDIT4\n\n" + deep + "]\n\"Deep\"=\"x\"\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n\"Units\"=dword:00000001\n");
    auto store = openStore();
    ASSERT_FALSE(log().isEmpty());
    EXPECT_TRUE(log()[0].contains("deeper than 512 levels")) << log()[0].toStdString();
    writeUnits(*store, 2);
    // "Deep" must vanish with its key instead of landing in another one, and the section after it
    // must still be read, so Units goes from 1 to 2.
    EXPECT_EQ(fileText(), "REGEDIT4\n"
                          "\n[HKEY_CURRENT_USER\\SOFTWARE]\n"
                          "\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick]\n"
                          "\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n"
                          "\"Units\"=dword:00000002\n");

    // The limit holds for keys made by the program too: 600 levels are refused even with creation
    // asked for.
    Registry key(*store);
    EXPECT_FALSE(key.OpenKey(QStringList(600, QStringLiteral("k")).join(QLatin1Char('\\')), true));
}

TEST_F(HostileFileTest, TheDeepestAllowedKeyIsWrittenAndReadBack)
{
    // Exactly 512 names below the hive, the largest depth that passes. The inner scope ends the
    // first store, so the 7 read later comes from the file.
    const QString path = QStringList(512, QStringLiteral("k")).join(QLatin1Char('\\'));
    {
        auto store = openStore();
        Registry key(*store);
        ASSERT_TRUE(key.OpenKey(path, true));
        key.WriteInteger(QStringLiteral("Deep"), 7);
        ASSERT_TRUE(key.CloseKey());
    }
    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(path, false));
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Deep")), 7);
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
}

TEST_F(HostileFileTest, ManyValuesInOneKeyKeepTheirOrderThroughChangesAndDeletions)
{
    auto store = openStore();
    {
        Registry key(*store);
        ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
        for (int i = 0; i < 1000; ++i)
            key.WriteInteger(QStringLiteral("V%1").arg(i), i);
        // Deletes by another letter case, from the middle of the list. Later values must still be
        // found by name after the gap closes, as V501 shows below.
        key.DeleteValue(QStringLiteral("v10"));
        key.DeleteValue(QStringLiteral("V500"));
        key.WriteInteger(QStringLiteral("v999"), -1);
        // A name written again after deletion goes to the end instead of its old place. That
        // leaves 1000 - 2 + 1 = 999 names, with V11 at index 10 and V10 last.
        key.WriteInteger(QStringLiteral("V10"), 10);
        ASSERT_TRUE(key.CloseKey());
    }
    auto reread = openStore();
    Registry key(*reread);
    ASSERT_TRUE(key.OpenKey(kSettingsKey, false));
    const QStringList names = key.GetValueNames();
    ASSERT_EQ(names.size(), 999);
    EXPECT_EQ(names[9], QStringLiteral("V9"));
    EXPECT_EQ(names[10], QStringLiteral("V11"));
    EXPECT_EQ(names.last(), QStringLiteral("V10"));
    EXPECT_EQ(key.ReadInteger(QStringLiteral("V999")), -1);
    EXPECT_EQ(key.ReadInteger(QStringLiteral("V501")), 501);
    EXPECT_EQ(key.ReadInteger(QStringLiteral("V500")), std::nullopt);
}

TEST_F(HostileFileTest, ALinkPlantedAtTheLockNameIsNotFollowed)
{
    const QString victim = dir_.filePath(QStringLiteral("victim"));
    // Also makes the cfg folder, which the link needs.
    writeFile("REGEDIT4\n");
    ASSERT_TRUE(QFile::link(victim, path() + QStringLiteral(".lock")));
    auto store = openStore();
    writeUnits(*store, 3);
    // The victim never existed, so opening the lock through the link with creation would have made
    // it.
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_TRUE(fileText().contains("\"Units\"=dword:00000003"));
}

TEST_F(HostileFileTest, ASettingsFileThatIsALinkIsUpdatedWhereItPoints)
{
    QDir().mkpath(dir_.filePath(QStringLiteral("elsewhere")));
    const QString real = dir_.filePath(QStringLiteral("elsewhere/settings.reg"));
    QDir().mkpath(dir_.filePath(QStringLiteral("cfg")));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("REGEDIT4\n");
    }
    // The target is relative to the link's own folder, cfg, not to the working directory.
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/settings.reg"), path()));
    auto store = openStore();
    writeUnits(*store, 4);
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_TRUE(readAll(real).contains("\"Units\"=dword:00000004"));
    // Hidden files are listed too, so a temporary left beside the link would show. The lock sits
    // beside the link, not beside its target.
    EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("cfg"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"settings.reg", "settings.reg.lock"}));
}

} // namespace
