/*
 * Builds small synthetic pages, runs the layout encoder on them and compares single output pixels
 * with expected integer codes. A page starts as zeros, gets ink of value 255 painted in
 * rectangles, and goes into the encoder together with lists of boxes for lines, columns,
 * separators, rulings and images. These inputs must be set before encode(), and the output has the
 * page's dimensions, so one coordinate pair addresses both. Text pixels carry a column code above
 * bit 16 and a line number below it; ruling and image pixels add a base value to a similar layout.
 * The last test checks random input against that format instead of fixed values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "imgbase/arrays/narray-util.h"
#include "layout/color_encode_layout.h"

using arrays::bytearray;
using arrays::intarray;
using arrays::rectangle;
using arrays::rectarray;
using layout::ColorEncodeLayout;
namespace label = layout::label;

namespace {

// The explicit fill makes the zero background certain, so later ink() calls are the sole source of
// nonzero pixels.
bytearray page_of(int w, int h)
{
    bytearray page(w, h);
    arrays::fill_array(page, 0);
    return page;
}

// The right and bottom edges are exclusive: rectangle(0, 0, 10, 5) inks x 0 to 9 and y 0 to 4.
// Nothing is clipped here, so the box has to lie on the page.
void ink(bytearray &page, const rectangle &r)
{
    for (int x = r.x0; x < r.x1; x++)
        for (int y = r.y0; y < r.y1; y++)
            page(x, y) = 255;
}

// Keeps the order of the boxes, which matters because text lines are numbered in list order and
// the first matching column wins.
rectarray list(const std::vector<rectangle> &boxes)
{
    rectarray out;
    for (const rectangle &r : boxes)
        out.push(r);
    return out;
}

// A box on a page with the given text columns, and what the box's ink should carry.
struct ColumnCase {
    // Printed when the case fails, to tell which table row it was.
    const char *what;
    std::vector<rectangle> columns;
    rectangle box;
    // For line cases this is just the column code, which the test combines with line number 1; for
    // zone cases it is the complete pixel value.
    int expected;
};

// Encodes a square page whose only ink is the case's box, given as a line or a zone.
intarray encode_case(int size, const ColumnCase &c, rectarray ColorEncodeLayout::*role)
{
    ColorEncodeLayout encoder;
    encoder.input = page_of(size, size);
    ink(encoder.input, c.box);
    encoder.textcolumns = list(c.columns);
    // The member pointer selects which list receives the box, so one helper serves text lines and
    // images alike; the encoder's other box lists are not touched.
    encoder.*role = list({c.box});
    encoder.encode();
    return encoder.output;
}

// Column codes count from 1, and a line in no column gets the number of columns plus one. The
// fourth line, lying in the second column, gives code(2, 4) = 0x20004.
int code(int column_code, int number)
{
    return (column_code << 16) | number;
}

} // namespace

TEST(ColorEncodeLayout, TwoColumnPageEncoding)
{
    // Two columns of three lines each, a vertical ruling in column 1, a picture in column 0,
    // a stray speck outside every column, a separator between the columns.
    bytearray page = page_of(200, 120);
    std::vector<rectangle> lines;
    for (int column = 0; column < 2; column++)
        for (int line = 0; line < 3; line++) {
            rectangle box(10 + column * 100, 10 + line * 20, 80 + column * 100, 22 + line * 20);
            lines.push_back(box);
            // Strokes 4 px wide every 6 px leave 2 px gaps: ink at x 10 to 13, none at 14 and 15.
            // The last stroke, 76 to 79, ends exactly at the box edge.
            for (int x = box.x0; x < box.x1; x += 6)
                ink(page, rectangle(x, box.y0, x + 4, box.y1));
        }
    ink(page, rectangle(185, 5, 187, 70));   // ruling inside column 1
    ink(page, rectangle(20, 80, 60, 100));   // picture inside column 0
    ink(page, rectangle(195, 110, 197, 112)); // ink in nothing

    ColorEncodeLayout encoder;
    encoder.input = page;
    encoder.textlines = list(lines);
    encoder.textcolumns = list({rectangle(5, 5, 90, 105), rectangle(105, 5, 190, 105)});
    encoder.separators = list({rectangle(92, 0, 103, 120)});
    encoder.rulings = list({rectangle(185, 5, 187, 70)});
    encoder.images = list({rectangle(20, 80, 60, 100)});
    encoder.encode();
    const intarray &out = encoder.output;

    EXPECT_EQ(out(10, 10), code(1, 1));
    EXPECT_EQ(out(10, 50), code(1, 3));
    // Line numbers run on across columns rather than restarting, hence 4 for the first line of the
    // second column.
    EXPECT_EQ(out(110, 10), code(2, 4));
    EXPECT_EQ(out(14, 10), label::background); // gap between letters
    // There is no ink at this point: a separator marks its whole box.
    EXPECT_EQ(out(95, 50), label::separator);
    EXPECT_EQ(out(186, 30), label::ruling_base | (2 << 16) | 1);
    EXPECT_EQ(out(30, 90), label::image_base | (1 << 16) | 1);
    EXPECT_EQ(out(195, 110), 0); // left for the segmenter to mark as other ink

}

TEST(ColorEncodeLayout, LineColumnCodes)
{
    // The expected codes follow from the column count: with none, "no column" is 0 + 1 = 1; with
    // three it is 3 + 1 = 4.
    std::vector<ColumnCase> cases = {
        {"no columns: lines in no column", {}, rectangle(10, 10, 20, 20), 1},
        {"in no column of three", {rectangle(0, 0, 5, 5), rectangle(6, 0, 9, 5), rectangle(30, 30, 40, 40)},
         rectangle(10, 10, 20, 20), 4},
        {"corners on the column edge count as inside", {rectangle(0, 0, 5, 5), rectangle(10, 10, 20, 20)},
         rectangle(10, 10, 20, 20), 2},
        {"first matching column wins", {rectangle(0, 0, 50, 50), rectangle(5, 5, 30, 30)},
         rectangle(10, 10, 20, 20), 1},
    };
    for (const ColumnCase &c : cases)
        EXPECT_EQ(encode_case(50, c, &ColorEncodeLayout::textlines)(15, 15), code(c.expected, 1)) << c.what;
}

TEST(ColorEncodeLayout, OverlappingLinesAndAllPixels)
{
    bytearray page = page_of(40, 20);
    ink(page, rectangle(0, 0, 10, 5));
    ink(page, rectangle(20, 0, 30, 5));
    // The second box lies wholly within the first, and their shared ink is x 0 to 9. Whether it
    // consumes a line number depends on all_pixels, which the two encoders below set differently.
    const rectarray lines = list({rectangle(0, 0, 12, 5), rectangle(0, 0, 10, 5), rectangle(18, 0, 32, 5)});
    ColorEncodeLayout ink_only;
    ink_only.input = page;
    ink_only.textlines = lines;
    ink_only.separators = list({rectangle(10, 0, 12, 20)});
    ink_only.encode();
    EXPECT_EQ(ink_only.output(5, 2), code(1, 1));
    EXPECT_EQ(ink_only.output(25, 2), code(1, 2)); // the second line labelled nothing: no number
    // The separator covers x 10 and 11, which also belong to the first line's box; the separator
    // value wins in both modes.
    EXPECT_EQ(ink_only.output(11, 2), label::separator);

    ColorEncodeLayout whole_boxes;
    whole_boxes.input = page;
    whole_boxes.textlines = lines;
    whole_boxes.separators = list({rectangle(10, 0, 12, 20)});
    whole_boxes.all_pixels = true;
    whole_boxes.encode();
    EXPECT_EQ(whole_boxes.output(5, 2), code(1, 2)); // later lines overwrite
    EXPECT_EQ(whole_boxes.output(19, 2), code(1, 3)); // background inside the box
    EXPECT_EQ(whole_boxes.output(11, 2), label::separator);
    EXPECT_EQ(whole_boxes.output(11, 10), label::separator);
}

TEST(ColorEncodeLayout, ZoneAttribution)
{
    // The columns meet at x = 50. A box from 5 to 55 has 45 of its 50 px in the first column, 90
    // %; one from 15 to 65 has 35, or 70 %, which is not enough to belong to it.
    const std::vector<rectangle> two = {rectangle(0, 0, 50, 100), rectangle(50, 0, 100, 100)};
    std::vector<ColumnCase> cases = {
        {"90 % in column 0", two, rectangle(5, 10, 55, 20), label::image_base | (1 << 16) | 1},
        {"70 % at most everywhere", two, rectangle(15, 10, 65, 20), label::image_base | label::no_column | 1},
        {"no columns", {}, rectangle(15, 10, 65, 20), label::image_base | label::no_column | 1},
    };
    for (const ColumnCase &c : cases)
        EXPECT_EQ(encode_case(100, c, &ColorEncodeLayout::images)(c.box.x0, c.box.y0), c.expected) << c.what;

    // Zones numbered per column from the lowest top edge up; image value wins over ruling.
    ColorEncodeLayout encoder;
    encoder.input = page_of(100, 100);
    ink(encoder.input, rectangle(0, 0, 100, 100));
    encoder.textcolumns = list({rectangle(0, 0, 100, 100)});
    // Listed with tops at 10, 60 and 40 but numbered 3, 1 and 2, so neither list order nor
    // ascending y would pass.
    encoder.rulings = list({rectangle(10, 10, 20, 20), rectangle(10, 60, 20, 70), rectangle(40, 40, 60, 50)});
    encoder.images = list({rectangle(40, 40, 50, 50)});
    encoder.encode();
    EXPECT_EQ(encoder.output(15, 65), label::ruling_base | (1 << 16) | 1);
    EXPECT_EQ(encoder.output(55, 45), label::ruling_base | (1 << 16) | 2);
    EXPECT_EQ(encoder.output(15, 15), label::ruling_base | (1 << 16) | 3);
    // Images have their own count, so this one is number 1 although the column already holds three
    // rulings.
    EXPECT_EQ(encoder.output(45, 45), label::image_base | (1 << 16) | 1);
    // Ink inside a column but in no line or zone stays 0.
    EXPECT_EQ(encoder.output(90, 90), 0);
}

TEST(ColorEncodeLayout, TooManyColumns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: the first report is once per process
    // Runs in the death test's child process, where the exit status reports the result: 3 for a
    // wrong code, 0 for success. Two pages are encoded to show which messages repeat.
    auto run = [] {
        for (int page = 0; page < 2; page++) {
            ColorEncodeLayout encoder;
            encoder.input = page_of(320, 20);
            ink(encoder.input, rectangle(0, 0, 320, 20));
            // Columns are 9 px wide at a pitch of 10, so the last one, i = 30, spans 300 to 309
            // and holds the line at 301 to 308.
            for (int i = 0; i < 31; i++)
                encoder.textcolumns.push(rectangle(i * 10, 0, i * 10 + 9, 20));
            encoder.textlines.push(rectangle(301, 2, 308, 18)); // in the 31st column
            encoder.encode();
            if (encoder.output(305, 10) != code(31, 1))
                std::exit(3);
        }
        std::exit(0);
    };
    // Expected once per page, so it appears twice in a row after a single assertion report.
    const char *warning = "\nWarning: Too many text columns: 31\n         Max # of text columns: 30\n\n";
    EXPECT_EXIT(run(), testing::ExitedWithCode(0),
                testing::HasSubstr(std::string("OCR\\UnitColorEncodeLayout:190 FAILED ASSERT (WARNING) "
                                               "textcolumns.length()<=MAX_COLS\n") +
                                   warning + warning));
}

TEST(ColorEncodeLayout, BoxesOutsideThePageAreClipped)
{
    ColorEncodeLayout encoder;
    encoder.input = page_of(30, 30);
    ink(encoder.input, rectangle(0, 0, 30, 30));
    encoder.textlines = list({rectangle(-50, -50, 5, 5), rectangle(1000, 1000, 2000, 2000)});
    encoder.separators = list({rectangle(-5, 20, 100, 1000)});
    encoder.rulings = list({rectangle(25, -10, 40, 40)});
    // The width of this box, 4294967294, does not fit a 32-bit int, so the bounds must be clipped
    // before any int subtraction.
    encoder.images = list({rectangle(-2147483647, 10, 2147483647, 12)});
    encoder.encode();
    EXPECT_EQ(encoder.output(0, 0), code(1, 1));
    EXPECT_EQ(encoder.output(29, 0), label::ruling_base | label::no_column | 1);
    EXPECT_EQ(encoder.output(10, 11), label::image_base | label::no_column | 1);

    ColorEncodeLayout cube;
    // A three-dimensional input must be rejected with an exception.
    cube.input.resize(2, 2, 2);
    EXPECT_EQ(fixtures::thrown_text([&] { cube.encode(); }), "narray: bad rank");
}

TEST(ColorEncodeLayout, RandomPagesAndBoxes)
{
    // Bounded fuzz: random ink, random boxes (many off the page); every value must be one
    // the format defines.
    const fixtures::FuzzPlan plan = fixtures::fuzz_plan(1216, 150);
    std::mt19937 random(plan.seed);
    for (int round = 0; round < plan.rounds; round++) {
        // Pages are at most 48 px a side while box corners range from -20 to 70, and up to 34
        // columns exceed the limit of 30.
        std::uniform_int_distribution<int> size(1, 48), coordinate(-20, 70), count(0, 8), columns(0, 34);
        const int w = size(random), h = size(random);
        ColorEncodeLayout encoder;
        encoder.input = page_of(w, h);
        std::bernoulli_distribution is_ink(0.4);
        for (unsigned char &v : encoder.input)
            v = is_ink(random) ? 255 : 0;
        auto random_boxes = [&](int n) {
            rectarray boxes;
            for (int i = 0; i < n; i++) {
                int x = coordinate(random), y = coordinate(random);
                // The added extents run from -10 to 35, so empty and inverted boxes occur too.
                boxes.push(rectangle(x, y, x + coordinate(random) / 2, y + coordinate(random) / 2));
            }
            return boxes;
        };
        encoder.textlines = random_boxes(count(random));
        encoder.textcolumns = random_boxes(round % 10 == 0 ? columns(random) : count(random));
        encoder.separators = random_boxes(count(random));
        encoder.rulings = random_boxes(count(random));
        encoder.images = random_boxes(count(random));
        encoder.all_pixels = round % 3 == 0;
        // The checks below compare against this copy, whatever encode() does with its input.
        bytearray page = encoder.input;
        // Keeps the warnings about too many columns out of the test log.
        testing::internal::CaptureStderr();
        encoder.encode();
        testing::internal::GetCapturedStderr();

        ASSERT_TRUE(arrays::samedims(encoder.output, page));
        for (int64_t i = 0; i < page.length(); i++) {
            const int v = encoder.output.data[i];
            // Without all_pixels, a pixel with no ink may carry nothing but background or
            // separator.
            if (page.data[i] == 0 && !encoder.all_pixels) {
                ASSERT_TRUE(v == label::background || v == label::separator) << v;
                continue;
            }
            // Splits the value into its fields: 0x20004 gives column 2 and low part 4. For zones
            // the low 16 bits divide again, into a base in bits 8 to 15 and a number in the low
            // byte.
            const int column = v >> 16, low = v & 0xffff, zone_base = v & 0xff00;
            // The column code may not pass 31 even with 34 columns, and since lines that label
            // nothing take no number, the line number cannot exceed the list's length.
            const bool text = column >= 1 && column <= 31 && low >= 1 && low <= encoder.textlines.length();
            const bool zone = (zone_base == label::ruling_base || zone_base == label::image_base) &&
                              (v & 0xff) >= 1 && (column <= 0xfe);
            ASSERT_TRUE(v == 0 || v == label::background || v == label::separator || text || zone)
                << std::hex << v << " round " << round;
        }
    }
}
