/*
 * Tests two steps of ColSeparators on hand-made rectangles: find_candidates, which picks gutters
 * out of whitespace by their shape and the character boxes beside them, and suppress_overlaps,
 * which thins out overlapping candidates. Both run through tables whose case name is printed on
 * failure.
 */
#include <gtest/gtest.h>

#include "layout/col_separators.h"

using arrays::rectangle;
using namespace layout;
using arrays::rectarray;

namespace {

struct GutterCase {
    const char *name;
    rectangle gutter;
    // The value -1 stands for a page without character statistics.
    int word_spacing;
    int left_boxes, right_boxes;
    bool candidate;
    int left_gap = 1; // from the left boxes' right edges to the gutter
};

} // namespace

// A gutter 30 wide and 300 tall at x 500..530 with text boxes (x-height 10)
// touching it on either side, or ending short of it.
TEST(ColSeparators, CandidateTable)
{
    // The cases sit in pairs on either side of a limit. Six boxes on one side and three on the
    // other suffice, but 5 and 5 or 9 and 2 do not. A height of 90 is exactly 3 x 30 and fails, so
    // the ratio must be exceeded, as must the clamped word spacing.
    const GutterCase cases[] = {
        {"6 left, 3 right", {500, 0, 530, 300}, 12, 6, 3, true},
        {"3 left, 6 right", {500, 0, 530, 300}, 12, 3, 6, true},
        {"5 and 5", {500, 0, 530, 300}, 12, 5, 5, false},
        {"9 and 2", {500, 0, 530, 300}, 12, 9, 2, false},
        {"exactly three times as tall as wide", {500, 0, 530, 90}, 12, 6, 6, false},
        {"word spacing 40 clamps to 25, gutter 26 wide", {500, 0, 526, 300}, 40, 6, 6, true},
        {"word spacing 40 clamps to 25, gutter 25 wide", {500, 0, 525, 300}, 40, 6, 6, false},
        {"word spacing 4 raises to 10, gutter 10 wide", {500, 0, 510, 300}, 4, 6, 6, false},
        {"word spacing 4 raises to 10, gutter 11 wide", {500, 0, 511, 300}, 4, 6, 6, true},
        {"no character statistics", {500, 0, 511, 300}, -1, 6, 6, true},
        // A left-aligned column's ragged right edge: its lines end short of the gutter.
        {"ragged left side within the gutter's width", {500, 0, 530, 300}, 12, 6, 9, true, 20},
        {"ragged left side, 5 boxes", {500, 0, 530, 300}, 12, 5, 9, false, 20},
        {"ragged left side beyond the gutter's width", {500, 0, 530, 300}, 12, 6, 9, false, 40},
        {"ragged side needs an aligned one opposite", {500, 0, 530, 300}, 12, 6, 5, false, 20},
        {"ragged, nothing opposite (a page margin)", {500, 0, 530, 300}, 12, 9, 0, false, 20},
    };
    for (const GutterCase &c : cases) {
        CharStats stats;
        stats.xheight = 10;
        stats.word_spacing = c.word_spacing;
        const rectangle &g = c.gutter;
        // With the gutter at x 500 and a gap of 1 the boxes span x 485..499; a gap of 20 moves
        // them to 466..480, still within the gutter's width of 30. They are 10 high, one every 30
        // pixels.
        for (int i = 0; i < c.left_boxes; i++)
            stats.char_boxes.push(rectangle(g.x0 - c.left_gap - 14, 20 + 30 * i, g.x0 - c.left_gap, 30 + 30 * i));
        for (int i = 0; i < c.right_boxes; i++)
            stats.char_boxes.push(rectangle(g.x1 + 1, 20 + 30 * i, g.x1 + 15, 30 + 30 * i));
        rectarray whitespace;
        whitespace.push(g);
        rectarray candidates;
        ColSeparators().find_candidates(candidates, whitespace, stats);
        EXPECT_EQ(candidates.length(), c.candidate ? 1 : 0) << c.name;
    }
}

TEST(ColSeparators, SuppressionKeepsTallestAndDropsMostlyCoveredOnes)
{
    // The shorter box is 20 wide: from x 100 it shares 10 columns with the taller one at 110..140,
    // from x 96 only 6.
    struct Case {
        const char *name;
        rectangle shorter;
        int kept;
    } cases[] = {
        {"half inside the taller", {100, 0, 120, 300}, 1},
        {"30 % inside the taller", {96, 0, 116, 300}, 2},
        {"apart", {300, 0, 320, 300}, 2},
    };
    for (const Case &c : cases) {
        rectarray candidates;
        // Pushed first, so finding the taller one at index 0 shows that the result does not follow
        // input order.
        candidates.push(c.shorter);
        candidates.push(rectangle(110, 0, 140, 500));
        rectarray separators;
        separators.push(rectangle(1, 1, 2, 2)); // replaced, not appended to
        ColSeparators().suppress_overlaps(separators, candidates);
        ASSERT_EQ(separators.length(), c.kept) << c.name;
        EXPECT_EQ(separators[0], rectangle(110, 0, 140, 500)) << c.name;
    }
    // Without candidates the old content must still be cleared.
    rectarray none, separators;
    separators.push(rectangle(1, 1, 2, 2));
    ColSeparators().suppress_overlaps(separators, none);
    EXPECT_EQ(separators.length(), 0);
}
