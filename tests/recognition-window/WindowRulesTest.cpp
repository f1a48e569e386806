// The recognition window's rules that need no window: the language the list
// starts on, the name text is saved under, the editor's lines, and the page
// numbers a question names.
#include <recognition/EditorText.h>
#include <recognition/LanguageChoice.h>
#include <recognition/PageNumbers.h>
#include <recognition/TextSaveName.h>

#include <gtest/gtest.h>

namespace recognition {
namespace {

// A stored index from 0 to 5 wins over both the interface language and the current index. With
// none stored, the interface name picks the index, so "Russian" with current 0 gives 4, while a
// name without a mapping, such as "Polish" with current 2, leaves the current index. A stored
// index out of range gives 0: 6 with "Russian" and current 3 yields neither 4 nor 3.
TEST(LanguageIndexOnShow, StoredIndexFirstThenTheInterfaceLanguage)
{
    struct Case {
        std::optional<int> stored;
        const char* interface;
        int current;
        int expected;
    } cases[] = {
        {4, "English", 0, 4},           {0, "Russian", 3, 0},
        {5, "German", 2, 5},            {std::nullopt, "English", 3, 0},
        {std::nullopt, "Russian", 0, 4}, {std::nullopt, "German", 0, 1},
        {std::nullopt, "Italian", 0, 3}, {std::nullopt, "Spanish", 0, 2},
        {std::nullopt, "French", 0, 0},  {std::nullopt, "French", 5, 5},
        {std::nullopt, "Polish", 2, 2},  {6, "Russian", 3, 0},
        {-1, "German", 3, 0},           {9999, "English", 2, 0},
    };
    // An absent stored index prints as -99, which keeps it apart from the -1 case in a failure
    // message.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageIndexOnShow(c.stored, QString::fromLatin1(c.interface), c.current), c.expected)
            << "stored " << c.stored.value_or(-99) << " interface " << c.interface;
}

// The filter's extension is appended, never swapped in: "notes.md" becomes "notes.md.txt". "doc"
// is not a known extension, and the dot in the folder "v1.2" does not count as one.
TEST(TextSavePath, KnownExtensionsInAnyCaseStay_OthersGetTheChosenFiltersOne)
{
    struct Case {
        const char* chosen;
        TextFileKind filter;
        const char* expected;
    } cases[] = {
        {"/d/notes.TXT", TextFileKind::Rtf, "/d/notes.TXT"},
        {"/d/notes.rtf", TextFileKind::Docx, "/d/notes.rtf"},
        {"/d/notes.Docx", TextFileKind::PlainText, "/d/notes.Docx"},
        {"/d/notes.md", TextFileKind::PlainText, "/d/notes.md.txt"},
        {"/d/notes", TextFileKind::Docx, "/d/notes.docx"},
        {"/d/v1.2/notes", TextFileKind::Rtf, "/d/v1.2/notes.rtf"},
        {"/d/notes.doc", TextFileKind::Docx, "/d/notes.doc.docx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextSavePath(QString::fromLatin1(c.chosen), c.filter), QString::fromLatin1(c.expected)) << c.chosen;
}

// A null string has no lines at all, while a trailing newline adds an empty last one.
TEST(EditorText, LinesAndVisibleText)
{
    EXPECT_EQ(EditorLines(QString()), QStringList());
    EXPECT_EQ(EditorLines(QStringLiteral("one")), QStringList{QStringLiteral("one")});
    EXPECT_EQ(EditorLines(QStringLiteral("a\n\nb\n")), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(EditorLines(QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + QStringLiteral("b")),
              (QStringList{"a", "b"}));
    EXPECT_FALSE(HasVisibleText(QStringLiteral(" \t\r\n\x01")));
    EXPECT_TRUE(HasVisibleText(QStringLiteral("\n  Я\n")));
}

// Zero-based indices come out as sorted page numbers without duplicates. Three or more in a row
// become a range, two stay listed: 6, 0, 1, 2, 4, 7, 2 reads as 1–3, 5, 7, 8.
TEST(PageNumberList, NumbersInOrderWithLongRunsShortened)
{
    struct Case {
        std::vector<int> indices;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{1}, "2"},
        {{4, 0}, "1, 5"},
        {{0, 1}, "1, 2"},
        {{0, 1, 2}, "1\u20133"},
        {{6, 0, 1, 2, 4, 7, 2}, "1\u20133, 5, 7, 8"},
        {{9, 10, 11, 12, 20}, "10\u201313, 21"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageNumberList(c.indices), QString::fromUtf8(c.expected)) << c.expected;
}

}  // namespace
}  // namespace recognition
