#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "imgbase/arrays/autodel.h"
#include "layout/segment_page.h"

using namespace layout;
using arrays::bytearray;
using arrays::intarray;

namespace {

bytearray page_of(int w, int h, unsigned char value)
{
    bytearray page(w, h);
    for (unsigned char &v : page)
        v = value;
    return page;
}

intarray segment(bytearray &page)
{
    arrays::autodel<ISegmentPage> segmenter(create_rast_segmenter());
    intarray out;
    segmenter->label_page(out, page);
    return out;
}

// Every label image has the page's shape and no element left at 0.
void expect_well_formed(const intarray &out, const bytearray &page)
{
    ASSERT_EQ(out.dim(0), page.dim(0));
    ASSERT_EQ(out.dim(1), page.dim(1));
    for (int v : out)
        ASSERT_NE(v, 0);
}

std::string thrown_text(bytearray &page)
{
    try {
        segment(page);
    } catch (const std::exception &e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Binarize, Table)
{
    struct Case {
        const char *name;
        std::vector<unsigned char> pixels;
        std::vector<unsigned char> ink;
    } cases[] = {
        {"uniform 0 is ink everywhere", {0, 0, 0, 0}, {255, 255, 255, 255}},
        {"uniform 200 is ink everywhere", {200, 200, 200, 200}, {255, 255, 255, 255}},
        {"near-white page: the darker pixels", {255, 254, 255, 255, 254, 255}, {0, 255, 0, 0, 255, 0}},
        {"white page with black text", {255, 0, 255, 255, 30, 255}, {0, 255, 0, 0, 255, 0}},
        // Without a pure black pixel the page is still dark; its bright text is the ink.
        {"dark page with bright text", {20, 240, 20, 20, 250, 20}, {0, 255, 0, 0, 255, 0}},
    };
    for (const Case &c : cases) {
        bytearray page(int(c.pixels.size()), 1);
        std::copy(c.pixels.begin(), c.pixels.end(), page.begin());
        binarize_page(page);
        EXPECT_EQ(std::vector<unsigned char>(page.begin(), page.end()), c.ink) << c.name;
    }
}

TEST(Segmenter, DegeneratePagesFinishWithAWellFormedLabelImage)
{
    std::mt19937 rng(11);
    struct Case {
        const char *name;
        bytearray page;
    };
    std::vector<Case> cases;
    cases.push_back({"blank", page_of(300, 400, 255)});
    cases.push_back({"black", page_of(300, 200, 0)});
    bytearray dot = page_of(300, 400, 255);
    dot(150, 200) = 0;
    cases.push_back({"one dot", dot});
    bytearray noise = page_of(150, 200, 255);
    for (unsigned char &v : noise)
        v = (rng() % 5 == 0) ? 0 : 255;
    cases.push_back({"noise", noise});
    // Dots the size of small letters, so that they count as characters.
    bytearray halftone = page_of(160, 200, 255);
    for (int x = 0; x < 160; x++)
        for (int y = 0; y < 200; y++)
            if (x % 10 < 6 && y % 10 < 6)
                halftone(x, y) = 0;
    cases.push_back({"halftone dots", halftone});
    cases.push_back({"no pixels", bytearray()});
    for (Case &c : cases) {
        bytearray original = c.page;
        intarray out = segment(c.page);
        EXPECT_NO_FATAL_FAILURE(expect_well_formed(out, c.page)) << c.name;
        EXPECT_TRUE(std::equal(original.begin(), original.end(), c.page.begin())) << c.name << ": page changed";
    }
}

TEST(Segmenter, UniformAndDotPages)
{
    // A page of one value is ink everywhere: one large component, an image zone in no column.
    bytearray blank = page_of(200, 300, 255);
    for (int v : segment(blank))
        ASSERT_EQ(v, 0x00fe00 | 0xfe0000 | 1);
    bytearray dot = page_of(200, 300, 255);
    dot(50, 60) = 0;
    intarray out = segment(dot);
    // Without character sizes to compare with, the dot counts as a large component.
    EXPECT_EQ(out(50, 60), 0x00fe00 | 0xfe0000 | 1);
    EXPECT_EQ(out(51, 60), 0xffffff);
}

TEST(Segmenter, BadParameterTextIsReportedWhenRead)
{
    ::setenv("segrast_max_results", "x", 1);
    bytearray page = page_of(100, 100, 255);
    for (int x = 10; x < 90; x += 12)
        for (int y = 40; y < 50; y++)
            for (int dx = 0; dx < 8; dx++)
                page(x + dx, y) = 0;
    EXPECT_EQ(thrown_text(page), "pgetf: max_results=x: bad number format");
    ::unsetenv("segrast_max_results");
}

TEST(Segmenter, FourLineModelSearchesNoLines)
{
    bytearray page = page_of(300, 200, 255);
    for (int row = 0; row < 4; row++)
        for (int x = 20; x + 12 < 280; x += 18)
            for (int y = 30 + 40 * row; y < 44 + 40 * row; y++)
                for (int dx = 0; dx < 12; dx++)
                    page(x + dx, y) = 0;
    intarray with_lines = segment(page);
    EXPECT_EQ(with_lines(20, 30) >> 16, 1);
    ::setenv("segrast_use_four_line_model", "1", 1);
    intarray out = segment(page);
    ::unsetenv("segrast_use_four_line_model");
    for (int v : out) {
        const int column = v >> 16, base = v & 0xff00;
        ASSERT_TRUE(v == 0xffffff || v == 0xffff80 || v == 0xffff00 || (column == 0xfe && base >= 0xfa00)) << v;
    }
}

TEST(Segmenter, ComponentName)
{
    arrays::autodel<ISegmentPage> segmenter(create_rast_segmenter());
    EXPECT_STREQ(segmenter->component_name(), "segrast");
}

namespace {

// Boxes of `value` (dark by default) standing for letters: a line of
// `words` words of five letters `w` x `h`, from (x, top), on a page turned so
// that lines rise by `rise` pixels a pixel to the right (and columns lean as
// much the other way). Returns the letters' boxes.
std::vector<arrays::rectangle> draw_line(bytearray &page, int x, int top, int words, int w, int h, double rise = 0,
                                         unsigned char value = 0)
{
    std::vector<arrays::rectangle> letters;
    for (int word = 0; word < words; word++)
        for (int letter = 0; letter < 5; letter++) {
            const int straight = x + word * (6 * w + 2 * w) + letter * (w + w / 3);
            const int x0 = straight + int(std::lround(rise * top));
            const int y0 = top - int(std::lround(rise * straight));
            for (int px = x0; px < x0 + w; px++)
                for (int py = y0; py < y0 + h; py++)
                    page(px, py) = value;
            letters.emplace_back(x0, y0, x0 + w, y0 + h);
        }
    return letters;
}

bool text_line_code(int label)
{
    const int column = label >> 16;
    return column >= 1 && column <= 31 && (label & 0xff00) < 0xfa00;
}

// Whether every pixel of the box darker than white paper carries a text line's code.
bool read_as_line(const intarray &labels, const bytearray &page, const arrays::rectangle &box)
{
    for (int x = box.x0; x < box.x1; x++)
        for (int y = box.y0; y < box.y1; y++)
            if (page(x, y) < 255 && !text_line_code(labels(x, y)))
                return false;
    return true;
}

} // namespace

TEST(Segmenter, SmallLinesApartFromAColumnAreLines)
{
    // A column of twelve lines of 16 x 22 letters; a small line (10 x 13
    // letters) on its own above it or at its foot, as a slide's header or a
    // paper's small print.
    struct Case {
        const char *what;
        int top, words;
    } cases[] = {
        {"a short header over the column", 60, 2},
        {"a line of small print at the column's foot", 1300, 6},
    };
    for (const Case &c : cases) {
        bytearray page = page_of(1400, 1500, 255);
        for (int line = 0; line < 12; line++)
            draw_line(page, 100, 200 + line * 70, 7, 16, 22);
        draw_line(page, 100, c.top, c.words, 10, 13);
        const intarray labels = segment(page);
        EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(100, c.top, 1400, c.top + 13))) << c.what;
        EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(100, 200, 1400, 1050))) << c.what;
    }
}

TEST(Segmenter, LightLettersInARowAreALine)
{
    // A column of dark lines; under it a line of letters in a grey lighter
    // than the page's middle grey, which takes them for paper; and right of
    // the column's first line a pair of such grey marks, as a box's frame or
    // brackets are on a scan.
    bytearray page = page_of(1400, 1000, 255);
    for (int line = 0; line < 8; line++)
        draw_line(page, 100, 200 + line * 70, 7, 16, 22);
    draw_line(page, 100, 800, 4, 16, 22, 0, 170);
    for (int x : {1200, 1230})
        for (int px = x; px < x + 16; px++)
            for (int py = 200; py < 222; py++)
                page(px, py) = 170;
    const intarray labels = segment(page);
    EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(100, 800, 1400, 822))) << "the grey line";
    EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(100, 200, 1100, 760))) << "the column";
    EXPECT_FALSE(text_line_code(labels(1208, 210))) << "a pair of marks is no line";
}

TEST(Segmenter, LinesBesideTheGutterOfATurnedPageAreLinesToTheirEnds)
{
    // Two columns of 30 lines with a gutter of about 60 pixels, turned by 1.5 degrees.
    const double rise = std::tan(1.5 * M_PI / 180);
    bytearray page = page_of(2000, 2700, 255);
    for (int line = 0; line < 30; line++)
        for (int x : {100, 650})
            draw_line(page, x, 300 + line * 70, 4, 16, 22, rise);
    const intarray labels = segment(page);
    EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(0, 0, 2000, 2700)));
}

namespace {

// Two columns of 30 lines, each line set in by up to three letters, with a
// gutter of at least 73 pixels (its middle at x = 684 + rise * y), on a page
// turned so that lines rise by `rise`: over the columns' height the gutter
// leans by 55 pixels at 1.5 degrees, so that no upright strip of paper as
// wide as a word space runs down between them.
bytearray turned_columns(double rise)
{
    bytearray page = page_of(2000, 2700, 255);
    for (int line = 0; line < 30; line++)
        for (int x : {100, 720})
            draw_line(page, x + line * 7 % 4 * 21, 300 + line * 70, 4, 16, 22, rise);
    return page;
}

// Of each text line found, in the order found: whether it lies right of the
// gutter, and its middle row.
std::vector<std::pair<bool, int>> lines_in_order(const intarray &labels, const bytearray &page, double rise)
{
    struct Ink {
        int64_t right = 0, left = 0, rows = 0;
    };
    std::map<int, Ink> lines;  // by the line's number, which counts in reading order
    for (int x = 0; x < page.dim(0); x++)
        for (int y = 0; y < page.dim(1); y++)
            if (page(x, y) == 0) {
                Ink &ink = lines[labels(x, y) & 0xffff];
                (x < 684 + int(std::lround(rise * y)) ? ink.left : ink.right)++;
                ink.rows += y;
            }
    std::vector<std::pair<bool, int>> found;
    for (const auto &[number, ink] : lines)
        found.emplace_back(ink.right > ink.left, int(ink.rows / (ink.left + ink.right)));
    return found;
}

} // namespace

TEST(Segmenter, NoLineRunsAcrossTheGutterOfATurnedPage)
{
    for (double degrees : {1.5, 2.0}) {
        const double rise = std::tan(degrees * M_PI / 180);
        bytearray page = turned_columns(rise);
        const intarray labels = segment(page);
        EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(0, 0, 2000, 2700))) << degrees;
        // Each line's ink lies in one column: left of the gutter's middle, or right of it.
        std::map<int, std::pair<int, int>> sides;  // line code -> ink left, right of the gutter
        for (int x = 0; x < 2000; x++)
            for (int y = 0; y < 2700; y++)
                if (page(x, y) == 0) {
                    const int middle = 684 + int(std::lround(rise * y));
                    auto &[left, right] = sides[labels(x, y)];
                    (x < middle ? left : right)++;
                }
        int crossing = 0;
        for (const auto &[code, side] : sides)
            crossing += side.first > 0 && side.second > 0;
        EXPECT_EQ(crossing, 0) << degrees;
        EXPECT_EQ(sides.size(), 60u) << degrees;
    }
}

TEST(Segmenter, EachColumnOfATurnedPageIsReadWhole)
{
    // The gutter found on the page sheared upright comes back to it as
    // upright pieces in steps; the lines beside one step must not be read
    // before those of the other column beside the step above.
    for (double degrees : {0.0, 1.5, -1.5, 2.0}) {
        const double rise = std::tan(degrees * M_PI / 180);
        bytearray page = turned_columns(rise);
        const std::vector<std::pair<bool, int>> lines = lines_in_order(segment(page), page, rise);
        ASSERT_EQ(lines.size(), 60u) << degrees;
        int switches = 0;
        for (size_t i = 1; i < lines.size(); i++) {
            if (lines[i].first != lines[i - 1].first) {
                switches++;
                continue;
            }
            // Down each column in one direction, the same in both.
            EXPECT_EQ(lines[i].second > lines[i - 1].second, lines[1].second > lines[0].second) << degrees << " " << i;
        }
        EXPECT_EQ(switches, 1) << degrees;
    }
}

TEST(Segmenter, EachLineOfAFarTurnedPageIsOneLineWithItsOwnInk)
{
    // Twelve long lines, 60 pixels apart, set in by up to a word so that no
    // word spaces line up, on a page turned so far (1.9 and 1.3 degrees)
    // that a line drifts by about a line's pitch or more over its
    // length: a level line through the ends of two rows holds as many
    // letters as either row. Each row must come out as one line, and its
    // letters must be its own, not a neighbour's whose box reaches over them.
    for (double rise : {0.0335, -0.0335, 0.023}) {
        bytearray page = page_of(2300, 1400, 255);
        std::vector<std::vector<arrays::rectangle>> rows;
        for (int line = 0; line < 12; line++)
            rows.push_back(draw_line(page, 100 + line * 37 % 128, 300 + line * 60, 14, 16, 22, rise));
        const intarray labels = segment(page);
        std::set<int> seen;
        for (size_t row = 0; row < rows.size(); row++) {
            std::set<int> codes;
            for (const arrays::rectangle &letter : rows[row])
                for (int x = letter.x0; x < letter.x1; x++)
                    for (int y = letter.y0; y < letter.y1; y++)
                        codes.insert(labels(x, y));
            ASSERT_EQ(codes.size(), 1u) << rise << " row " << row;
            const int code = *codes.begin(), column = code >> 16;
            EXPECT_TRUE(column >= 1 && column <= 31 && (code & 0xff00) < 0xfa00) << rise << " row " << row;
            EXPECT_TRUE(seen.insert(code).second) << rise << " row " << row << " shares its line";
        }
    }
}

TEST(Segmenter, ALineUnderAFormGridIsALine)
{
    // A ruled grid of 4 x 3 cells with a word in each, and a signature line under it.
    bytearray page = page_of(1400, 1200, 255);
    const auto rule = [&](int x0, int y0, int x1, int y1) {
        for (int x = x0; x < x1; x++)
            for (int y = y0; y < y1; y++)
                page(x, y) = 0;
    };
    for (int row = 0; row <= 3; row++)
        rule(100, 100 + row * 80, 1300, 103 + row * 80);
    for (int column = 0; column <= 4; column++)
        rule(100 + column * 300, 100, 103 + column * 300, 343);
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 4; column++)
            draw_line(page, 130 + column * 300, 130 + row * 80, 1, 16, 22);
    draw_line(page, 100, 400, 5, 16, 22);
    const intarray labels = segment(page);
    EXPECT_TRUE(read_as_line(labels, page, arrays::rectangle(100, 400, 1400, 422)));
}

TEST(Segmenter, RowsOfATableRuledAcrossItsGapsAreInOneColumn)
{
    // Twelve rows of four cells, with gaps between them wide enough for
    // gutters. Ruled under every row, or over and under its head and under
    // its last row alone, the table is one column read row by row. Without
    // rulings, or with a rule only over and under it, as a page's header and
    // footer rules, each side of a gap is a column of its own.
    const auto rule = [](bytearray &page, int y) {
        for (int x = 80; x < 1000; x++)
            for (int py = y; py < y + 3; py++)
                page(x, py) = 0;
    };
    struct Case {
        const char *what;
        std::vector<int> rules;
        bool table;
    };
    std::vector<int> every_row;
    for (int row = 0; row < 12; row++)
        every_row.push_back(240 + row * 70);
    const Case cases[] = {
        {"ruled under every row", every_row, true},
        {"ruled over and under the head and under the last row", {180, 240, 1010}, true},
        {"not ruled", {}, false},
        {"ruled over and under it alone", {150, 1050}, false},
    };
    for (const Case &c : cases) {
        bytearray page = page_of(1400, 1300, 255);
        for (int row = 0; row < 12; row++)
            for (int x : {100, 300, 650, 850})
                draw_line(page, x, 200 + row * 70, 1, 16, 22);
        for (int y : c.rules)
            rule(page, y);
        const intarray labels = segment(page);
        for (int row = 0; row < 12; row++) {
            const int y = 210 + row * 70;
            std::set<int> columns;
            for (int x : {105, 305, 655, 855}) {
                ASSERT_TRUE(text_line_code(labels(x, y))) << c.what << ", row " << row;
                columns.insert(labels(x, y) >> 16);
            }
            EXPECT_EQ(columns.size(), c.table ? 1u : 4u) << c.what << ", row " << row;
        }
    }
}
