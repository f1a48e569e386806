/*
 * Checks how a file name template becomes a name: which templates are accepted, how tags are
 * replaced, and which finished names may be used. The sequence number and the time are passed in
 * as arguments, so each result is fixed and needs no real clock.
 */
#include "core/pages/FileNameTemplate.h"

#include <gtest/gtest.h>

namespace quillow {
namespace {

const QDateTime kWhen(QDate(2015, 7, 30), QTime(14, 5, 9));

// The number is padded with zeros to the count of # signs, so 7 in "<###>" gives 007. The value
// 4294967297 is 2^32 + 1 and would shrink to 1 if it passed through 32 bits.
TEST(FileNameTemplate, ExpandsTagsWithAFixedClock)
{
    struct Case {
        const char* fileNameTemplate;
        qint64 sequence;
        const char* expected;
    };
    const Case cases[] = {
        {"Scan_<###>", 7, "Scan_007"},
        {"Scan_<###>", 1234, "Scan_1234"},  // a longer number is not cut
        {"<##>_<####>", 5, "05_05"},       // the first tag decides the width
        {"Quillow_<D>_<###>", 3, "Quillow_2015-07-30_003"},
        {"<D>_<T>", 1, "2015-07-30_14-05-09"},
        {"<d>_<t>_<X>", 1, "<d>_<t>_<X>"},  // tags are case-sensitive
        {"<#>", 99999999999, "99999999999"},
        {"<####>", 4294967297, "4294967297"},
        {"plain", 9, "plain"},
        {"", 9, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandFileNameTemplate(QString::fromUtf8(c.fileNameTemplate), c.sequence, kWhen),
                  QString::fromUtf8(c.expected))
            << c.fileNameTemplate << " with " << c.sequence;
    }
}

// Date and time come from the same argument, so a name made at midnight cannot join the old date
// to the new time.
TEST(FileNameTemplate, MidnightNameUsesOneClockReading)
{
    const QDateTime midnight(QDate(2015, 7, 31), QTime(0, 0, 0));
    EXPECT_EQ(ExpandFileNameTemplate("<D>_<T>", 1, midnight), "2015-07-31_00-00-00");
}

// Only # signs may stand between the brackets, and at least one is needed.
TEST(FileNameTemplate, SequenceTagDetection)
{
    EXPECT_TRUE(HasSequenceTag("a<#>b"));
    EXPECT_TRUE(HasSequenceTag("<#####>"));
    EXPECT_FALSE(HasSequenceTag("<D>_<T>"));
    EXPECT_FALSE(HasSequenceTag("<#x>"));
    EXPECT_FALSE(HasSequenceTag("<>"));
}

// An opening bracket must begin a known tag, while a lone ">" as in "a>b" is plain text. "<#x>"
// passes here although HasSequenceTag denies it, so a valid template need not contain a number.
TEST(FileNameTemplate, ValidityCheck)
{
    struct Case {
        const char* fileNameTemplate;
        bool valid;
    };
    const Case cases[] = {
        {"", true},          {"Scan", true},       {"<D>_<T>", true},  {"<#>", true},
        {"a>b", true},       {"<#x>", true},       {"Quillow_<D>_<###>", true},
        {"<X>", false},      {"<D", false},        {"<>", false},      {"<#>>", false},
        {"<d>", false},      {"<T", false},        {"Scan<", false},   {"<<#>", false},
        {"a:b", false},      {"a/b", false},       {"a\\b", false},    {"a*b", false},
        {"a?b", false},      {"a|b", false},       {"a\"b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFileNameTemplateValid(QString::fromUtf8(c.fileNameTemplate)), c.valid) << c.fileNameTemplate;
    // Built from a QString because the table holds C strings, which would end at the zero
    // character.
    EXPECT_FALSE(IsFileNameTemplateValid(QString("a") + QChar(u'\0') + "b"));
}

// Looks at the name after expansion: a slash would lead into another folder, and a zero character
// would cut the name short in system calls.
TEST(FileNameTemplate, ExpandedNameWithSeparatorOrNulIsNotSafe)
{
    EXPECT_TRUE(IsSafeExpandedName("Scan_001"));
    EXPECT_TRUE(IsSafeExpandedName(".."));  // an extension always follows
    EXPECT_FALSE(IsSafeExpandedName("../x"));
    EXPECT_FALSE(IsSafeExpandedName("a/b"));
    EXPECT_FALSE(IsSafeExpandedName(QString("a") + QChar(u'\0')));
}

}  // namespace
}  // namespace quillow
