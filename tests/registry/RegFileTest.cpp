/*
 * Pins down the text format of the settings file in both directions. Reading tests write raw text,
 * open a store and check which values survive and which complaints are logged; the writing test
 * sets values through a Registry, closes the key and compares the whole file. Together they fix
 * how lines are skipped, escaped and ordered.
 */
#include "StoreFixture.h"

using registry::Registry;

namespace {

class RegFileTest : public StoreFixture {};

TEST_F(RegFileTest, UnreadableLinesAreSkippedAndLoggedTheRestIsRead)
{
    // The broken lines fail for different reasons: a dword has 1 or 9 digits instead of 8, hex
    // holds a "g" or an odd digit count, hex(7) is a type not taken, and hex(1) lacks its final
    // NUL. The byte order mark, CRLF ends, comment and wrapped hex line must pass without
    // complaint.
    writeFile("\xEF\xBB\xBFREGEDIT4\r\n"
              "; a comment\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
              "\"Foreign\"=\"x\"\r\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\r\n"
              "\"Good\"=\"yes\"\r\n"
              "\"Unterminated=\"x\r\n"
              "\"Short\"=dword:1\r\n"
              "\"Huge\"=dword:100000000\r\n"
              "\"BadHex\"=hex:0g,12\r\n"
              "\"Wide\"=hex:123\r\n"
              "\"Multi\"=hex(7):00,00\r\n"
              "\"Trailing\"=\"x\" junk\r\n"
              "\"NoTerminator\"=hex(1):41,42\r\n"
              "just words\r\n"
              "\"Wrapped\"=hex:01,02,\\\r\n"
              "  03,04\r\n"
              "@=\"default\"\r\n"
              "\"Units\"=dword:00000001\r\n");
    auto store = openStore();
    Registry key(*store);
    EXPECT_FALSE(key.KeyExists(QStringLiteral("SOFTWARE\\Other")));
    ASSERT_TRUE(key.OpenKey(kSettingsKey, false));
    // Names come in file order, and the "@" default value appears under the empty name.
    EXPECT_EQ(key.GetValueNames(), (QStringList{"Good", "Wrapped", "", "Units"}));
    EXPECT_EQ(key.ReadBinary(QStringLiteral("Wrapped")), QByteArray("\x01\x02\x03\x04"));
    EXPECT_EQ(key.ReadString(QString()), QStringLiteral("default"));
    EXPECT_EQ(key.ReadInteger(QStringLiteral("Units")), 1);
    // The foreign key and the nine broken lines each leave one complaint with their line number,
    // and the last line names the copy kept of the file.
    ASSERT_EQ(log().size(), 11) << log().join('\n').toStdString();
    EXPECT_TRUE(log()[0].contains("line 3"));
    EXPECT_TRUE(log()[1].contains("line 7"));
}

TEST_F(RegFileTest, AFileOfAnotherFormatIsIgnoredNotMisread)
{
    // Without the REGEDIT4 header nothing is taken over, not even [General] as a key.
    writeFile("[General]\nLang=German\n");
    auto store = openStore();
    Registry key(*store);
    EXPECT_EQ(key.GetKeyNames(), QStringList());
    ASSERT_EQ(log().size(), 2);
    EXPECT_TRUE(log()[0].contains("not a REGEDIT4 file"));
}

TEST_F(RegFileTest, EveryKeyIsWrittenAsASectionUnderTheUserHive)
{
    auto store = openStore();
    Registry key(*store);
    ASSERT_TRUE(key.OpenKey(kSettingsKey + QStringLiteral("\\Preset1"), true));
    key.WriteString(QStringLiteral("Name"), QStringLiteral("A \"B\" C:\\"));
    key.WriteInteger(QStringLiteral("Mode"), 255);
    key.WriteBinary(QStringLiteral("L"), QByteArray("\x00\x10\xff", 3));
    // A line break cannot stand inside a quoted value, so this string is written as hex(1) bytes
    // with a closing NUL: 61,0a,62,00.
    key.WriteString(QStringLiteral("Two"), QStringLiteral("a\nb"));
    ASSERT_TRUE(key.CloseKey());
    // Parent keys get sections of their own, ahead of their children, even when they hold no
    // values. In Name each quote and backslash gains a backslash, and 255 is padded to eight
    // digits.
    EXPECT_EQ(fileText(),
              "REGEDIT4\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro\\Preset1]\n"
              "\"Name\"=\"A \\\"B\\\" C:\\\\\"\n"
              "\"Mode\"=dword:000000ff\n"
              "\"L\"=hex:00,10,ff\n"
              "\"Two\"=hex(1):61,0a,62,00\n");
}

} // namespace
