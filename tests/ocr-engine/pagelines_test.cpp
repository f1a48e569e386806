#include <gtest/gtest.h>

#include "box_fixtures.h"

#include "layout/textline_rast.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

std::vector<TextLine> page_lines(CharStats stats_in, rectarray obstacles = {})
{
    arrays::autodel<CharStats> stats(new CharStats(stats_in));
    CTextlineRAST finder;
    finder.min_line_length = 30.0f;
    finder.max_gap = 10 * std::max(stats->xheight, 1);
    finder.min_quality = 2.0;
    finder.min_boxes = 2;
    arrays::narray<TextLine> lines;
    finder.extract_lines(lines, obstacles, stats);
    return std::vector<TextLine>(lines.begin(), lines.end());
}

CharStats stats_with(const rectarray &chars, int xheight = 10, int word_spacing = 20)
{
    CharStats s;
    s.char_boxes = chars;
    s.xheight = xheight;
    s.word_spacing = word_spacing;
    s.img_width = 1000;
    s.img_height = 1000;
    return s;
}

} // namespace

TEST(PageLines, FewBoxesLeaveTheOutputUntouched)
{
    for (int n : {0, 1}) {
        rectarray chars;
        push_row(chars, n, 10, 10, 20, 10, 30);
        arrays::autodel<CharStats> stats(new CharStats(stats_with(chars)));
        arrays::narray<TextLine> lines;
        lines.push(TextLine{});
        CTextlineRAST finder;
        rectarray none;
        finder.extract_lines(lines, none, stats);
        EXPECT_EQ(lines.length(), 1) << n << " boxes";
    }
    arrays::autodel<CharStats> empty;
    arrays::narray<TextLine> lines;
    rectarray none;
    EXPECT_THROW(CTextlineRAST().extract_lines(lines, none, empty), std::exception);
}

TEST(PageLines, BoxesOnObstaclesAreLeftOutUnlessAtMostHalfCovered)
{
    struct Case {
        const char *name;
        rectangle obstacle;
        int boxes_in_line;
    } cases[] = {
        // The first box spans x 50..70, area 200.
        {"exactly half covered", {40, 0, 60, 500}, 8},
        {"more than half covered", {40, 0, 61, 500}, 7},
    };
    for (const Case &c : cases) {
        rectarray chars;
        push_row(chars, 8, 50, 100, 20, 10, 30);
        rectarray obstacles;
        obstacles.push(c.obstacle);
        auto lines = page_lines(stats_with(chars), obstacles);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].bbox.x0, c.boxes_in_line == 8 ? 50 : 80) << c.name;
    }
}

TEST(PageLines, TallBoxesLeaveAndFreeBoxesAndDotsJoin)
{
    rectarray chars;
    push_row(chars, 8, 50, 100, 20, 10, 30);  // x 50..280, y 100..110
    chars.push(rectangle(290, 100, 300, 140)); // 40 high: taller than 3.1 x-heights
    chars.push(rectangle(40, 106, 48, 112));   // off the baseline, inside the grown box
    CharStats stats = stats_with(chars, 10, 8);
    stats.dots.push(rectangle(100, 110, 103, 113)); // an i-dot above the row
    stats.dots.push(rectangle(100, 300, 103, 303)); // a dot far away
    auto lines = page_lines(stats);
    ASSERT_EQ(lines.size(), 1u);
    // Margin 1.5 x word spacing = 12: the box at x 40 lies inside, the tall box does not join back.
    EXPECT_EQ(lines[0].bbox, rectangle(40, 100, 280, 113));
    EXPECT_EQ(lines[0].xheight, 10);
}

// A letter the fit leaves out (its edge half an x-height off the line), 40
// wide and 5 beyond the line's end, joins only when the margin beside the
// line is wider than 30 pixels: the margin grows with the x-height.
TEST(PageLines, LoneLetterAtTheLineEndJoinsOnPagesWithLargeXHeight)
{
    struct Case {
        const char *name;
        int xheight;
        int line_end;
    } cases[] = {
        {"x-height 25 (300 dpi), margin 30", 25, 360},
        {"x-height 45 (600 dpi), margin 54", 45, 405},
    };
    for (const Case &c : cases) {
        rectarray chars;
        push_row(chars, 8, 50, 100, 30, c.xheight, 40); // x 50..360
        chars.push(rectangle(365, 100 + c.xheight / 2, 405, 100 + c.xheight));
        auto lines = page_lines(stats_with(chars, c.xheight, 40));
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].bbox.x1, c.line_end) << c.name;
    }
}

// The engine sees the page upside down: the fit follows the tops of the
// x-height letters (y 100 here) and the page's baseline lies an x-height
// above. Commas hang a third of an x-height beyond it, after the last word
// and between two words, and join the line; a speck an x-height beyond it is
// the next line's (an i-dot, an accent) and stays out.
TEST(PageLines, CommasBeyondTheBaselineJoinTheirLine)
{
    struct Case {
        const char *name;
        int xheight;
        bool commas_are_dots;
    } cases[] = {
        {"x-height 20 (300 dpi), commas among the dots", 20, true},
        {"x-height 45 (600 dpi), commas among the characters", 45, false},
    };
    for (const Case &c : cases) {
        const int h = c.xheight, baseline = 100 + h, comma_width = h / 4;
        rectarray chars;
        push_row(chars, 8, 50, 100, 30, h, 60); // x 50..500
        const rectangle specks[] = {
            {502, baseline - h / 2, 502 + comma_width, baseline + h / 3},     // after the last word
            {82, baseline - h / 2, 82 + comma_width, baseline + h / 3},       // between two words
            {300, baseline + h, 300 + comma_width, baseline + h + h / 4},     // the next line's
        };
        CharStats stats = stats_with(chars, h, 40);
        for (const rectangle &speck : specks)
            (c.commas_are_dots ? stats.dots : stats.char_boxes).push(speck);
        auto lines = page_lines(stats);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].bbox, rectangle(50, 100, 502 + comma_width, baseline + h / 3)) << c.name;
    }
}

TEST(PageLines, LinesWithTooSmallXHeightAreNotRecorded)
{
    rectarray chars;
    push_row(chars, 10, 50, 100, 20, 4, 30);
    EXPECT_TRUE(page_lines(stats_with(chars, 4)).empty());
}

TEST(PageLines, LinesBelowTheUsualOffsetRangeOnTallPages)
{
    rectarray chars;
    push_row(chars, 8, 50, 6500, 20, 10, 30);
    CharStats stats = stats_with(chars);
    stats.img_height = 7000;
    auto lines = page_lines(stats);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].baseline_offset, 6500.0, 1.0);
}
