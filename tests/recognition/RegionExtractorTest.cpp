// Region extraction from the layout engine's label image.
#include <recognition/LayoutBlocks.h>
#include <recognition/RegionExtractor.h>

#include <gtest/gtest.h>

#include "imgbase/arrays/narray-util.h"
#include "layout/color_encode_layout.h"

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using arrays::intarray;
using arrays::rectangle;
using recognition::BlockRect;
using recognition::RegionExtractor;

namespace {

constexpr int kBackground = 0xFFFFFF;

int Text(int columnCode, int line) { return (columnCode << 16) | line; }
int Ruling(int columnCode, int number) { return 0xFA00 | (columnCode << 16) | number; }

struct Paint {
    rectangle box;
    int value;
};

intarray LabelImage(int w, int h, const std::vector<Paint>& paints)
{
    intarray image(w, h);
    arrays::fill_array(image, kBackground);
    for (const Paint& p : paints)
        for (int x = p.box.x0; x < p.box.x1; x++)
            for (int y = p.box.y0; y < p.box.y1; y++)
                image(x, y) = p.value;
    return image;
}

// A column of `lines` one-pixel lines, line n on row y0 + n - 1.
std::vector<Paint> Column(int columnCode, int x0, int x1, int y0, int lines)
{
    std::vector<Paint> paints;
    for (int n = 1; n <= lines; n++)
        paints.push_back({rectangle(x0, y0 + n - 1, x1, y0 + n), Text(columnCode, n)});
    return paints;
}

std::vector<Paint> Joined(std::vector<std::vector<Paint>> parts)
{
    std::vector<Paint> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<rectangle> Regions(const RegionExtractor& e)
{
    std::vector<rectangle> boxes;
    for (int64_t k = 1; k < e.boxes.length(); k++)
        boxes.push_back(e.boxes.data[k]);
    return boxes;
}

struct RegionCase {
    const char* what;
    int w, h;
    std::vector<Paint> paints;
    std::vector<rectangle> regions;  // regions 1, 2, ... in order
};

}  // namespace

TEST(RegionExtraction, CasesOfTheLabelImage)
{
    const std::vector<RegionCase> cases = {
        {"all background", 20, 20, {}, {}},
        {"two columns of 40 lines", 60, 50, Joined({Column(1, 2, 20, 3, 40), Column(2, 30, 50, 5, 40)}),
         {rectangle(2, 3, 20, 43), rectangle(30, 5, 50, 45)}},
        {"300 lines make two runs", 10, 310, Column(1, 0, 10, 0, 300),
         {rectangle(0, 0, 10, 255), rectangle(0, 255, 10, 300)}},
        {"a ruling follows its column's text",
         40, 40, Joined({Column(1, 0, 10, 0, 5), Column(2, 20, 30, 0, 5), {{rectangle(35, 0, 36, 30), Ruling(2, 1)}}}),
         {rectangle(0, 0, 10, 5), rectangle(20, 0, 30, 5), rectangle(35, 0, 36, 30)}},
        {"column byte 0, 32 and above, separators, leftover ink: no region", 40, 10,
         {{rectangle(0, 0, 5, 5), Text(0, 1)},
          {rectangle(5, 0, 10, 5), Text(32, 1)},
          {rectangle(10, 0, 15, 5), Text(0xFE, 1)},
          {rectangle(15, 0, 20, 5), 0xFFFF80},
          {rectangle(20, 0, 25, 5), 0xFFFF00},
          {rectangle(25, 0, 30, 5), 0xFE00 | (0xFE << 16) | 1}},
         {}},
        {"lines in no column (code used + 1) come last", 40, 10,
         {{rectangle(0, 0, 5, 5), Text(3, 1)}, {rectangle(10, 0, 15, 5), Text(1, 1)},
          {rectangle(20, 0, 25, 5), Text(2, 1)}},
         {rectangle(10, 0, 15, 5), rectangle(20, 0, 25, 5), rectangle(0, 0, 5, 5)}},
        {"column 31 is the last numbered", 10, 10, {{rectangle(0, 0, 5, 5), Text(31, 1)}}, {rectangle(0, 0, 5, 5)}},
    };
    for (const RegionCase& c : cases) {
        const intarray image = LabelImage(c.w, c.h, c.paints);
        const intarray before = image;
        RegionExtractor extractor;
        recognition::decode_layout_regions(extractor, image);
        EXPECT_EQ(Regions(extractor), c.regions) << c.what;
        if (c.regions.empty())
            EXPECT_EQ(extractor.boxes.length(), 0) << c.what;
        EXPECT_TRUE(std::equal(image.begin(), image.end(), before.begin())) << c.what << ": the label image changed";
    }
}

TEST(RegionExtraction, BlocksRunFromTheHighestRegionGrownBy2)
{
    // The engine numbers the rightmost column 1: the blocks then read left to right.
    const intarray image = LabelImage(60, 50, Joined({Column(1, 30, 50, 5, 40), Column(2, 0, 20, 3, 40)}));
    RegionExtractor extractor;
    recognition::decode_layout_regions(extractor, image);
    const std::vector<BlockRect> blocks = recognition::BlocksOfLayout(extractor, image).blocks;
    const std::vector<BlockRect> expected = {{-2, 1, 22, 45}, {28, 3, 52, 47}};
    EXPECT_EQ(blocks, expected);
    const intarray empty = LabelImage(20, 20, {});
    recognition::decode_layout_regions(extractor, empty);
    EXPECT_TRUE(recognition::BlocksOfLayout(extractor, empty).blocks.empty());
}

TEST(RegionExtraction, EncodedTwoColumnPage)
{
    // The engine's own encoding of two columns of three lines, a ruling in column 2,
    // a picture in column 1, a separator and a speck in nothing.
    layout::ColorEncodeLayout encoder;
    encoder.input.resize(200, 120);
    arrays::fill_array(encoder.input, 0);
    auto ink = [&](const rectangle& r) {
        for (int x = r.x0; x < r.x1; x++)
            for (int y = r.y0; y < r.y1; y++)
                encoder.input(x, y) = 255;
    };
    for (int column = 0; column < 2; column++)
        for (int line = 0; line < 3; line++) {
            const rectangle box(10 + column * 100, 10 + line * 20, 80 + column * 100, 22 + line * 20);
            encoder.textlines.push(box);
            for (int x = box.x0; x < box.x1; x += 6)
                ink(rectangle(x, box.y0, x + 4, box.y1));
        }
    ink(rectangle(185, 5, 187, 70));
    ink(rectangle(20, 80, 60, 100));
    ink(rectangle(195, 110, 197, 112));
    encoder.textcolumns.push(rectangle(5, 5, 90, 105));
    encoder.textcolumns.push(rectangle(105, 5, 190, 105));
    encoder.separators.push(rectangle(92, 0, 103, 120));
    encoder.rulings.push(rectangle(185, 5, 187, 70));
    encoder.images.push(rectangle(20, 80, 60, 100));
    encoder.encode();

    RegionExtractor extractor;
    recognition::decode_layout_regions(extractor, encoder.output);
    const std::vector<rectangle> expected = {rectangle(10, 10, 80, 62), rectangle(20, 80, 60, 100),
                                             rectangle(110, 10, 180, 62), rectangle(185, 5, 187, 70)};
    EXPECT_EQ(Regions(extractor), expected);
    EXPECT_EQ(extractor.Region(encoder.output(195, 110)), 0);
    EXPECT_EQ(extractor.Region(encoder.output(95, 50)), 0);
}

TEST(RegionExtraction, RandomLabelImagesMatchABruteForceReading)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> size(1, 40), column(0, 40), line(0, 20000), kind(0, 9);
    for (int round = 0; round < 300; round++) {
        const int w = size(random), h = size(random);
        intarray image(w, h);
        for (int& v : image) {
            const int k = kind(random);
            v = k < 2 ? kBackground : k == 2 ? 0xFFFF80 : k == 3 ? Ruling(column(random), 1 + line(random) % 200)
                                                             : Text(column(random), line(random));
        }
        // The reference: keys straight from the format, numbered in ascending order, boxes from every pixel.
        std::map<int, rectangle> byKey;
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++) {
                const int v = image(x, y), c = (v >> 16) & 0xFF, run = (v >> 8) & 0x3F;
                if (c < 1 || c > 31)
                    continue;
                rectangle& box = byKey.try_emplace((c << 8) | run, x, y, x + 1, y + 1).first->second;
                box = rectangle(std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                                std::max(box.y1, y + 1));
            }
        std::vector<rectangle> expected;
        std::map<int, int> number;
        for (const auto& [key, box] : byKey) {
            expected.push_back(box);
            number[key] = int(expected.size());
        }

        RegionExtractor extractor;
        recognition::decode_layout_regions(extractor, image);
        ASSERT_EQ(Regions(extractor), expected) << "round " << round;
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++) {
                const int key = recognition::RegionKey(image(x, y));
                ASSERT_EQ(extractor.Region(image(x, y)), key ? number[key] : 0) << "round " << round;
            }
    }
}

namespace {

int Zone(int columnCode, int number) { return 0xFE00 | (columnCode << 16) | number; }
constexpr int kNoColumn = 0xFE;

recognition::LayoutBlocks BlocksOf(const intarray& image)
{
    RegionExtractor extractor;
    recognition::decode_layout_regions(extractor, image);
    return recognition::BlocksOfLayout(extractor, image);
}

// The pixels a block's reading blanks, in page coordinates.
std::vector<std::pair<int, int>> Blanked(const recognition::BlockInk& ink)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < ink.blank.height(); y++)
        for (int x = 0; x < ink.blank.width(); x++)
            if (ink.blank.constScanLine(y)[x >> 3] & (0x80 >> (x & 7)))
                pixels.emplace_back(ink.block.left + x, ink.block.top + y);
    return pixels;
}

bool In(const rectangle& r, std::pair<int, int> p, int margin = 0)
{
    return p.first >= r.x0 - margin && p.first < r.x1 + margin && p.second >= r.y0 - margin && p.second < r.y1 + margin;
}

// A block's reading blanks all of the other ink in its box and the two pixels round
// it (its grey fringe), but none of its own.
void ExpectBlanked(const recognition::BlockInk& ink, const std::vector<rectangle>& other,
                   const std::vector<rectangle>& own)
{
    const std::vector<std::pair<int, int>> blanked = Blanked(ink);
    const rectangle block(ink.block.left, ink.block.top, ink.block.right, ink.block.bottom);
    for (const rectangle& r : other)
        for (int x = r.x0; x < r.x1; x++)
            for (int y = r.y0; y < r.y1; y++)
                if (In(block, {x, y})) {
                    EXPECT_NE(std::ranges::find(blanked, std::pair(x, y)), blanked.end()) << x << "," << y;
                }
    for (const auto& p : blanked) {
        EXPECT_TRUE(std::ranges::none_of(own, [&](const rectangle& r) { return In(r, p); }))
            << "own ink at " << p.first << "," << p.second;
        EXPECT_TRUE(std::ranges::any_of(other, [&](const rectangle& r) { return In(r, p, 2); }))
            << "far from other ink: " << p.first << "," << p.second;
    }
}

}  // namespace

TEST(LayoutBlocks, OverlappingRegionsBlankEachOthersInkAndRulingsAreNoBlocks)
{
    // Column 2 (read first) runs down the left and round below an indented column 1,
    // whose ink lies inside column 2's box; a ruling crosses column 2. Ink left in no
    // line just left of column 1's first line (a list number) is read with it; the block
    // reaches half the number's height past it, where a letter's thin strokes may be.
    const intarray image = LabelImage(60, 60, {{rectangle(12, 12, 16, 16), 0xFFFF00},
                                               {rectangle(2, 2, 50, 6), Text(2, 1)},
                                               {rectangle(2, 40, 10, 44), Text(2, 2)},
                                               {rectangle(20, 12, 50, 16), Text(1, 1)},
                                               {rectangle(20, 20, 50, 24), Text(1, 2)},
                                               {rectangle(2, 30, 50, 31), Ruling(2, 1)}});
    const recognition::LayoutBlocks found = BlocksOf(image);
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{0, 0, 52, 46}, {8, 10, 52, 26}}));
    ASSERT_EQ(found.ink.size(), 2u);
    ExpectBlanked(found.ink[0],
                  {rectangle(12, 12, 16, 16), rectangle(20, 12, 50, 16), rectangle(20, 20, 50, 24),
                   rectangle(2, 30, 50, 31)},
                  {rectangle(2, 2, 50, 6), rectangle(2, 40, 10, 44)});
    EXPECT_FALSE(found.ink[0].blank.isNull());
    EXPECT_TRUE(found.ink[1].blank.isNull()) << "nothing of column 2 lies in column 1's box";
    for (const recognition::BlockInk& ink : found.ink)
        EXPECT_FALSE(ink.maybePicture);
}

// A band whose lines are of about one height is read as one block; one with a
// heading more than twice as tall as a line of it is laid out again.
TEST(LayoutBlocks, OnlyBandsOfEvenLinesAreReadAsOneBlock)
{
    const intarray image = LabelImage(100, 40, {{rectangle(5, 2, 45, 6), Text(2, 1)},
                                                {rectangle(5, 10, 45, 12), Text(2, 2)},
                                                {rectangle(5, 16, 40, 20), Text(2, 3)},
                                                {rectangle(55, 2, 95, 11), Text(1, 4)},
                                                {rectangle(55, 16, 95, 20), Text(1, 5)},
                                                {rectangle(55, 24, 95, 28), Text(1, 6)}});
    const recognition::LayoutBlocks found = BlocksOf(image);
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{3, 0, 47, 22}, {53, 0, 97, 30}}));
    EXPECT_TRUE(found.ink[0].evenLines) << "lines 4, 2 and 4 pixels high";
    EXPECT_FALSE(found.ink[1].evenLines) << "a heading 9 pixels high over lines of 4";
}

// On a turned page a long line's box is taller than a short one's by the
// slope over its width: lines go by their height across the slope. A band of
// long and short lines of one height is even; one with a heading is not.
TEST(LayoutBlocks, LinesOfATurnedPageAreMeasuredAcrossTheirSlope)
{
    std::vector<Paint> paints;
    // Line n from x0 to x1, `high` pixels across a slope of 1 in 10, from row top.
    const auto leaning = [&](int column, int n, int x0, int x1, int top, int high) {
        for (int x = x0; x < x1; x++) {
            const int y = top + (x - x0) / 10;
            paints.push_back({rectangle(x, y, x + 1, y + high), Text(column, n)});
        }
    };
    leaning(2, 1, 5, 205, 5, 4);     // boxes 24 high
    leaning(2, 2, 5, 25, 40, 4);     // 6 high
    leaning(2, 3, 5, 205, 60, 4);
    leaning(1, 4, 250, 450, 5, 12);  // a heading three times as high
    leaning(1, 5, 250, 450, 40, 4);
    leaning(1, 6, 250, 290, 70, 4);
    const recognition::LayoutBlocks found = BlocksOf(LabelImage(500, 120, paints));
    ASSERT_EQ(found.ink.size(), 2u);
    EXPECT_TRUE(found.ink[0].evenLines) << "lines 4 pixels high across the slope, long and short";
    EXPECT_FALSE(found.ink[1].evenLines) << "a heading 12 pixels high over lines of 4";
}

// A capital the layout took for a zone, at the start of its line, is read as
// a letter of that line; a zone far taller than the line beside it stays a
// zone of its own.
TEST(LayoutBlocks, ALetterZoneBesideItsLineIsReadWithIt)
{
    const intarray image = LabelImage(100, 70, {{rectangle(20, 10, 90, 16), Text(2, 1)},
                                                {rectangle(10, 8, 12, 17), Zone(2, 1)},  // a C
                                                {rectangle(10, 8, 18, 10), Zone(2, 1)},
                                                {rectangle(10, 15, 18, 17), Zone(2, 1)},
                                                {rectangle(30, 40, 90, 46), Text(1, 2)},
                                                {rectangle(5, 30, 8, 60), Zone(1, 2)},  // an open frame
                                                {rectangle(5, 30, 25, 33), Zone(1, 2)},
                                                {rectangle(5, 57, 25, 60), Zone(1, 2)}});
    const recognition::LayoutBlocks found = BlocksOf(image);
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{8, 6, 92, 19}, {28, 38, 92, 48}, {4, 32, 26, 58}}));
    EXPECT_FALSE(found.ink[0].maybePicture);
    EXPECT_TRUE(found.ink[0].blank.isNull()) << "the capital is the line's own ink";
    EXPECT_TRUE(found.ink[2].maybePicture);
}

// A narrow column of labels (a list's numbers, cut off by a gutter no wider
// than the word spaces; a listing's first words, some of whose lines go on
// further along) is read with the lines beside it; a column too wide for
// labels, too far from most of its lines, or with a label on no line stays
// apart.
TEST(LayoutBlocks, AColumnOfLabelsIsReadWithTheLinesBesideIt)
{
    struct Case {
        const char* what;
        int labelsRight, linesLeft, middleLineLeft;
        bool lastLabelAlone;
        std::vector<BlockRect> blocks;
    } cases[] = {
        {"labels beside their lines", 11, 14, 14, false, {{3, 8, 92, 36}}},
        {"labels twice a line's height away", 11, 19, 19, false, {{3, 8, 92, 36}}},
        {"further away", 11, 20, 20, false, {{3, 8, 13, 36}, {18, 8, 92, 36}}},
        {"one line of three further along", 11, 14, 40, false, {{3, 8, 92, 36}}},
        {"two lines of three further away", 11, 20, 14, false, {{3, 8, 13, 36}, {12, 8, 92, 36}}},
        {"a column wider than three lines' height", 18, 20, 20, false, {{3, 8, 20, 36}, {18, 8, 92, 36}}},
        {"a label on no line", 11, 14, 14, true, {{3, 8, 13, 46}, {12, 8, 92, 36}}},
    };
    for (const Case& c : cases) {
        std::vector<Paint> paints;
        for (int n = 0; n < 3; n++) {
            paints.push_back({rectangle(5, 10 + 10 * n, c.labelsRight, 14 + 10 * n), Text(3, 1 + n)});
            const int left = n == 1 ? c.middleLineLeft : c.linesLeft;
            paints.push_back({rectangle(left, 10 + 10 * n, 90, 14 + 10 * n), Text(2, 4 + n)});
        }
        if (c.lastLabelAlone)
            paints.push_back({rectangle(5, 40, c.labelsRight, 44), Text(3, 7)});
        const recognition::LayoutBlocks found = BlocksOf(LabelImage(100, 50, paints));
        EXPECT_EQ(found.blocks, c.blocks) << c.what;
        if (found.blocks.size() == 1) {
            EXPECT_TRUE(found.ink[0].blank.isNull()) << c.what << ": the labels are the block's own ink";
        }
    }
}

TEST(LayoutBlocks, ZonesAreReadWhereTheyLie)
{
    // Title line (column 3), a picture zone in column 2 below it, column 2's text below
    // the picture, then a ruled table of two rows outside every column inside column 1,
    // which is read in two bands round it.
    std::vector<Paint> paints = {{rectangle(5, 2, 95, 8), Text(3, 1)},
                                 {rectangle(5, 12, 40, 30), Zone(2, 1)},
                                 {rectangle(5, 34, 40, 38), Text(2, 2)},
                                 {rectangle(5, 40, 95, 42), Text(1, 3)},
                                 {rectangle(5, 80, 95, 84), Text(1, 4)}};
    for (int y : {44, 56, 68})  // three rules right across the table, 2 pixels thick
        paints.push_back({rectangle(5, y, 95, y + 2), Zone(kNoColumn, 1)});
    for (int x : {5, 50, 93})  // vertical rules
        paints.push_back({rectangle(x, 44, x + 2, 70), Zone(kNoColumn, 1)});
    for (int row = 0; row < 2; row++)  // a little cell text per row
        paints.push_back({rectangle(10, 49 + 12 * row, 30, 52 + 12 * row), Zone(kNoColumn, 1)});
    const recognition::LayoutBlocks found = BlocksOf(LabelImage(100, 90, paints));
    // The table's rows are read clear of the pixel along each rule.
    const std::vector<BlockRect> expected = {{3, 0, 97, 10},  {3, 10, 42, 32}, {3, 32, 42, 40}, {3, 38, 97, 44},
                                             {4, 46, 96, 56}, {4, 58, 96, 68}, {3, 78, 97, 86}};
    ASSERT_EQ(found.blocks, expected);
    const std::vector<bool> maybePicture = {false, true, false, false, false, false, false};
    for (size_t i = 0; i < expected.size(); i++)
        EXPECT_EQ(found.ink[i].maybePicture, maybePicture[i]) << "block " << i;
    // A table row reads without its vertical rules, and its cell text stays; a band of
    // column 1 reads neither the other band nor the table.
    ExpectBlanked(found.ink[4], {rectangle(5, 44, 7, 70), rectangle(50, 44, 52, 70), rectangle(93, 44, 95, 70)},
                  {rectangle(10, 49, 30, 52)});
    ExpectBlanked(found.ink[3], {rectangle(5, 44, 95, 46)}, {rectangle(5, 40, 95, 42)});
    EXPECT_TRUE(found.ink[6].blank.isNull());
}

TEST(LayoutBlocks, EachTableRowBlanksItsOwnVerticalRules)
{
    // A head row over two rows whose cells are split in two under it: the
    // rule between the split cells runs through the lower rows only.
    std::vector<Paint> paints;
    for (int y : {10, 30, 50, 70})
        paints.push_back({rectangle(5, y, 95, y + 2), Zone(1, 1)});
    for (int x : {5, 93})
        paints.push_back({rectangle(x, 10, x + 2, 72), Zone(1, 1)});
    paints.push_back({rectangle(50, 32, 52, 70), Zone(1, 1)});
    for (int y : {18, 38, 58})  // cell text
        paints.push_back({rectangle(20, y, 40, y + 4), Zone(1, 1)});
    const recognition::LayoutBlocks found = BlocksOf(LabelImage(100, 80, paints));
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{4, 12, 96, 30}, {4, 32, 96, 50}, {4, 52, 96, 70}}));
    for (const recognition::BlockInk& row : found.ink) {
        EXPECT_TRUE(row.tableRow);
        EXPECT_FALSE(row.maybePicture);
    }
    const rectangle left(5, 10, 7, 72), right(93, 10, 95, 72), split(50, 32, 52, 70);
    ExpectBlanked(found.ink[0], {left, right}, {rectangle(20, 18, 40, 22), rectangle(50, 12, 52, 30)});
    ExpectBlanked(found.ink[1], {left, right, split}, {rectangle(20, 38, 40, 42)});
    ExpectBlanked(found.ink[2], {left, right, split}, {rectangle(20, 58, 40, 62)});
}

TEST(LayoutBlocks, ADarkZoneBetweenRulesIsNoTable)
{
    std::vector<Paint> paints;
    for (int y : {10, 30, 50})
        paints.push_back({rectangle(5, y, 95, y + 2), Zone(1, 1)});
    paints.push_back({rectangle(5, 12, 60, 28), Zone(1, 1)});  // dark between the first two rules
    paints.push_back({rectangle(10, 40, 30, 44), Zone(1, 1)});
    const recognition::LayoutBlocks found = BlocksOf(LabelImage(100, 60, paints));
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{3, 8, 97, 54}}));
    EXPECT_TRUE(found.ink[0].maybePicture);

    // A line between two rules that it touches: read between them, if the engine is sure of it.
    std::vector<Paint> line = {{rectangle(5, 10, 95, 12), Zone(1, 1)}, {rectangle(5, 20, 95, 22), Zone(1, 1)}};
    for (int x = 10; x < 60; x += 6)
        line.push_back({rectangle(x, 14, x + 3, 18), Zone(1, 1)});  // letters
    line.push_back({rectangle(10, 12, 11, 20), Zone(1, 1)});  // one that touches both rules
    const recognition::LayoutBlocks framed = BlocksOf(LabelImage(100, 60, line));
    ASSERT_EQ(framed.blocks, (std::vector<BlockRect>{{4, 11, 96, 21}}));
    EXPECT_TRUE(framed.ink[0].maybePicture);
    EXPECT_TRUE(framed.ink[0].blank.isNull()) << "a letter that reaches from rule to rule is no rule";
}

TEST(LayoutBlocks, BandsOfATurnedPageHoldWholeLines)
{
    // A page turned a little: column 1's first line rises to the right, and the zone
    // of a picture below it reaches above the line's lowest row. The second line, below
    // the zone, falls to the right; its list number stands a pixel above the line's top.
    const std::vector<rectangle> first = {{10, 14, 40, 18}, {40, 12, 70, 16}, {70, 10, 95, 14}};
    const std::vector<rectangle> zone = {{20, 22, 45, 40}, {45, 19, 70, 38}, {70, 16, 90, 36}};
    const std::vector<rectangle> second = {{10, 44, 40, 48}, {40, 46, 70, 50}, {70, 48, 95, 52}};
    const rectangle number(4, 43, 8, 48);
    std::vector<Paint> paints = {{number, 0xFFFF00}};
    for (const rectangle& r : first)
        paints.push_back({r, Text(1, 1)});
    for (const rectangle& r : zone)
        paints.push_back({r, Zone(kNoColumn, 1)});
    for (const rectangle& r : second)
        paints.push_back({r, Text(1, 2)});
    const recognition::LayoutBlocks found = BlocksOf(LabelImage(100, 60, paints));
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{8, 8, 97, 20}, {18, 14, 92, 42}, {0, 41, 97, 54}}));
    ExpectBlanked(found.ink[0], zone, first);
    ExpectBlanked(found.ink[2], zone, {second[0], second[1], second[2], number});
}

// An accent over a capital of a band's first line, which no line took, is
// read with that line; a speck further up, and a piece as high as a letter
// (the lost letter of a line above), are not.
TEST(LayoutBlocks, AnAccentOverABandsFirstLineIsReadWithIt)
{
    const int kOther = 0xFFFF00;
    const recognition::LayoutBlocks found =
        BlocksOf(LabelImage(200, 100, {{rectangle(10, 40, 100, 60), Text(1, 1)},
                                       {rectangle(20, 34, 26, 38), kOther},  // 2 above, 4 high
                                       {rectangle(40, 30, 43, 33), kOther},  // 7 above, 3 high
                                       {rectangle(60, 22, 70, 38), kOther}}));
    // The line's block reaches up to the accent only; the letter-high piece is a zone of its own.
    EXPECT_EQ(found.blocks, (std::vector<BlockRect>{{42, 4, 88, 56}, {8, 32, 102, 62}}));
}

TEST(LayoutBlocks, InkAwayFromTheTextIsReadAsZonesWithinABudget)
{
    // A line, a piece of other ink just after it (the dark stroke of a letter,
    // read with it: its block reaches half the piece's height past it, where the
    // letter's thin strokes may be), one far below it (a page number) and a
    // speck too low for a letter.
    const int kOther = 0xFFFF00;
    const recognition::LayoutBlocks found =
        BlocksOf(LabelImage(200, 200, {{rectangle(10, 10, 100, 30), Text(1, 1)},
                                       {rectangle(110, 12, 118, 28), kOther},
                                       {rectangle(150, 150, 160, 170), kOther},
                                       {rectangle(20, 150, 23, 153), kOther}}));
    // The page number's zone reaches its own height round it.
    ASSERT_EQ(found.blocks, (std::vector<BlockRect>{{8, 8, 128, 32}, {128, 128, 182, 192}}));
    EXPECT_FALSE(found.ink[0].maybePicture);
    EXPECT_TRUE(found.ink[1].maybePicture) << "kept only when the engine is sure of it";

    // Many lone pieces: as many zones as a page is read with in time.
    std::vector<Paint> specks;
    for (int i = 0; i < 100; i++) {
        const int x = 10 + 40 * (i % 10), y = 10 + 40 * (i / 10);
        specks.push_back({rectangle(x, y, x + 10, y + 10), kOther});
    }
    EXPECT_EQ(BlocksOf(LabelImage(420, 420, specks)).blocks.size(), 64u);
}

// Paragraphs side by side a few line heights apart (a paper's authors under
// its title, each with an address) are read a cell at a time, from the left,
// the lines over and under them as they are; lines that pair up across (a
// table's) or cells as close as labels to their lines leave the band whole.
TEST(LayoutBlocks, AGridOfParagraphsIsReadCellByCell)
{
    struct Cell {
        int left, lines;
    };
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        std::vector<BlockRect> blocks;
    } cases[] = {
        {"a grid",
         {{10, 4}, {70, 3}, {130, 2}},
         {{38, 0, 162, 10}, {8, 12, 52, 38}, {68, 12, 112, 32}, {128, 12, 172, 26}, {8, 48, 172, 56}}},
        {"rows that pair up", {{10, 3}, {70, 3}, {130, 3}}, {{8, 0, 172, 56}}},
        {"cells as close as labels", {{10, 4}, {56, 3}}, {{8, 0, 172, 56}}},
    };
    for (const Case& c : cases) {
        std::vector<Paint> paints = {{rectangle(40, 2, 160, 8), Text(1, 1)}};
        int line = 2;
        for (const Cell& cell : c.cells)
            for (int n = 0; n < cell.lines; n++)  // 4 high, 2 apart
                paints.push_back({rectangle(cell.left, 14 + 6 * n, cell.left + 40, 18 + 6 * n), Text(1, line++)});
        paints.push_back({rectangle(10, 50, 170, 54), Text(1, line)});
        const recognition::LayoutBlocks found = BlocksOf(LabelImage(200, 80, paints));
        EXPECT_EQ(found.blocks, c.blocks) << c.what;
        for (const recognition::BlockInk& ink : found.ink)
            EXPECT_TRUE(ink.blank.isNull()) << c.what << ": no cell reaches into another";
    }
}

// Two regions side by side that the engine reads right one first go from the
// left when their tops lie within a line of each other, as the next parts of
// two columns on a turned page do; a region a line higher, or one under the
// other, keeps the engine's order.
TEST(LayoutBlocks, RegionsSideBySideWithLevelTopsAreReadFromTheLeft)
{
    struct Case {
        const char* what;
        int rightTop, rightLeft;
        std::vector<BlockRect> blocks;
    } cases[] = {
        {"tops 2 apart", 10, 60, {{3, 10, 47, 28}, {58, 8, 97, 26}}},
        {"the right one a line higher", 6, 60, {{58, 4, 97, 22}, {3, 10, 47, 28}}},
        {"overlapping across", 10, 40, {{38, 8, 97, 26}, {3, 10, 47, 28}}},
    };
    for (const Case& c : cases) {
        // Column 2, on the right, comes first in the engine's order.
        const intarray image = LabelImage(100, 40, {{rectangle(c.rightLeft, c.rightTop, 95, c.rightTop + 4), Text(2, 1)},
                                                    {rectangle(c.rightLeft, c.rightTop + 10, 95, c.rightTop + 14), Text(2, 2)},
                                                    {rectangle(5, 12, 45, 16), Text(1, 3)},
                                                    {rectangle(5, 22, 45, 26), Text(1, 4)}});
        EXPECT_EQ(BlocksOf(image).blocks, c.blocks) << c.what;
    }
}
