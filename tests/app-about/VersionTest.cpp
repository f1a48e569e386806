// Comparing the feed's version text with the program's version, and the
// version as the About window shows it.
#include "core/update/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

struct NewerCase {
    const char* feed;
    ProgramVersion program;
    bool newer;
};

TEST(IsNewerVersionTest, ComparesThePartsInOrder)
{
    const NewerCase cases[] = {
        {"3.7", {3, 7, 0, 0}, false},
        {"3.7.0.1", {3, 7, 0, 0}, true},
        {"3.10", {3, 9, 9, 9}, true},
        {"4", {3, 99, 99, 99}, true},
        {"3.6.9.9", {3, 7, 0, 0}, false},
        // Parts of 100 and more do not spill into the part before them.
        {"3.100", {4, 0, 0, 0}, false},
        {"4.0", {3, 100, 0, 0}, true},
        {"3.1", {3, 0, 150, 0}, true},
        {"3.0.150", {3, 1, 0, 0}, false},
        // Majors far beyond what a weighted 32-bit sum could hold.
        {"3000", {2999, 99, 99, 99}, true},
        {"2147483647.1", {2147483647, 0, 0, 0}, true},
        // A program without version information: any version above 0 is newer.
        {"0.0.0.1", {}, true},
        {"", {}, false},
    };
    for (const NewerCase& c : cases)
        EXPECT_EQ(IsNewerVersion(QString::fromUtf8(c.feed), c.program), c.newer) << c.feed;
}

TEST(IsNewerVersionTest, ReadsOnlyTheFirstFourRunsOfDigits)
{
    const NewerCase cases[] = {
        {"Quillow Pro 3.7 (build 2)", {3, 7, 0, 0}, true},  // 3.7.2
        {"v3-7-0-1", {3, 7, 0, 0}, true},
        {"3.7.0.0.9", {3, 7, 0, 0}, false},
        {"no version here", {0, 0, 0, 0}, false},
        {" 3 . 8 ", {3, 7, 0, 0}, true},
        // Only ASCII digits count: Arabic-Indic four is no number here.
        {"\xd9\xa4", {3, 7, 0, 0}, false},
    };
    for (const NewerCase& c : cases)
        EXPECT_EQ(IsNewerVersion(QString::fromUtf8(c.feed), c.program), c.newer) << c.feed;
}

TEST(IsNewerVersionTest, ANumberTooLongForThirtyTwoBitsIsNoVersion)
{
    for (const char* feed : {"999999999999", "3.99999999999999999999", "2147483648", "3.7.0.4294967297"})
        EXPECT_FALSE(IsNewerVersion(QString::fromLatin1(feed), {3, 7, 0, 0})) << feed;
}

TEST(VersionLabelTextTest, LeavesOutOnlyTrailingZeroParts)
{
    const std::pair<ProgramVersion, const char*> cases[] = {
        {{3, 7, 0, 0}, "3.7"},
        {{3, 0, 1, 0}, "3.0.1"},
        {{3, 7, 0, 12}, "3.7.0.12"},
        {{0, 1, 0, 0}, "0.1"},
        {{3, 0, 0, 0}, "3"},
        {{0, 0, 0, 0}, "0"},
    };
    for (const auto& [version, text] : cases)
        EXPECT_EQ(VersionLabelText(version).toStdString(), text);
}

}  // namespace
