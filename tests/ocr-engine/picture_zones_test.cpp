#include <gtest/gtest.h>

#include "box_fixtures.h"
#include "layout/picture_zones.h"

using arrays::rectangle;
using arrays::rectarray;
using layout::grow_picture_zones;

namespace {

// A 600 x 400 page, 0 paper, with the picture's ink between top(x) and top(x) + height.
template <class Top>
arrays::bytearray page_with_picture(int x0, int x1, int height, Top top)
{
    arrays::bytearray page(600, 400);
    for (unsigned char &v : page)
        v = 0;
    for (int x = x0; x < x1; x++)
        for (int y = top(x); y < top(x) + height; y++)
            page(x, y) = 255;
    return page;
}

bool covered(const rectarray &pieces, const rectangle &box)
{
    for (const rectangle &p : pieces)
        if (box.fraction_covered_by(p) > 0.0f)
            return true;
    return false;
}

} // namespace

// x-height 16: reach 2 pixels, pictures from 128 pixels each way.
TEST(PictureZones, TakeInTheChainOfSpecksAroundAPictureButNotTheText)
{
    struct Case {
        const char *name;
        rectangle image;
        rectarray chars, dots;
        rectangle zone;
    } cases[] = {
        {"a chain of specks, each within reach of the last",
         {100, 100, 300, 300},
         box_list({{302, 150, 306, 154}, {308, 150, 312, 154}}),
         box_list({{314, 151, 316, 153}}),
         {100, 100, 316, 300}},
        {"a text line three pixels away stays out",
         {100, 100, 300, 300},
         box_list({{100, 303, 110, 320}, {112, 303, 122, 320}}),
         {},
         {100, 100, 300, 300}},
        {"a speck beyond a gap stays out", {100, 100, 300, 300}, box_list({{302, 150, 306, 154}, {309, 150, 313, 154}}), {},
         {100, 100, 306, 300}},
        {"a headline letter does not grow", {100, 100, 200, 300}, box_list({{201, 150, 205, 154}}), {}, {100, 100, 200, 300}},
    };
    for (Case &c : cases) {
        const rectangle &r = c.image;
        const arrays::bytearray page = page_with_picture(r.x0, r.x1, r.height(), [&](int) { return r.y0; });
        rectarray images, pieces;
        images.push(c.image);
        grow_picture_zones(images, pieces, page, imgbase::nonzero_is_ink(), c.chars, c.dots, 16);
        ASSERT_EQ(images.length(), 1) << c.name;
        EXPECT_EQ(images[0], c.zone) << c.name;
        for (const rectangle &b : c.chars)
            EXPECT_EQ(covered(pieces, b), b.overlaps(c.zone)) << c.name << ": what the zone took keeps lines out";
    }
    const arrays::bytearray page = page_with_picture(100, 300, 200, [](int) { return 100; });
    rectarray images, pieces;
    images.push(rectangle(100, 100, 300, 300));
    grow_picture_zones(images, pieces, page, imgbase::nonzero_is_ink(), rectarray(), rectarray(), -1);
    EXPECT_EQ(images[0], rectangle(100, 100, 300, 300)) << "no x-height";
    EXPECT_EQ(pieces.length(), 0) << "no x-height: no picture";
}

// A picture turned by two degrees, rising to the right: its box reaches 14
// pixels above its left edge, where the end of the line above it lies, four
// pixels clear of it.
TEST(PictureZones, TurnedPictureLeavesTheCornersOfItsBoxToTheText)
{
    const auto top = [](int x) { return 114 - (x - 100) * 14 / 400; };
    const arrays::bytearray page = page_with_picture(100, 500, 200, top);
    const rectarray line_end = box_list({{102, 100, 112, 109}, {114, 100, 124, 109}, {126, 100, 136, 108}});
    const rectarray inside = box_list({{300, 200, 310, 210}});  // a cell's letter
    rectarray chars = line_end;
    chars.push(inside[0]);
    rectarray images, pieces;
    images.push(rectangle(100, 100, 500, 314));
    grow_picture_zones(images, pieces, page, imgbase::nonzero_is_ink(), chars, rectarray(), 16);
    EXPECT_EQ(images[0], rectangle(100, 100, 500, 314));
    for (const rectangle &b : line_end)
        EXPECT_FALSE(covered(pieces, b)) << "line end at x " << b.x0 << " kept out of the text";
    EXPECT_TRUE(covered(pieces, inside[0]));
    for (const rectangle &p : pieces)
        EXPECT_LE(p.height(), 200 + 3) << "a piece a few pixels taller than the picture is thick";
}

// A photograph binarises into blobs whose boxes overlap: one zone, and specks
// in its pale parts that pass for a text line are none.
TEST(PictureZones, BlobsOfAPhotographAreOnePictureAndNoLinesLieInIt)
{
    const arrays::bytearray page = page_with_picture(100, 500, 150, [](int x) { return x < 300 ? 100 : 140; });
    rectarray images = box_list({{100, 100, 300, 250}, {300, 140, 500, 290}, {520, 100, 530, 110}});
    rectarray pieces;
    grow_picture_zones(images, pieces, page, imgbase::nonzero_is_ink(), rectarray(), rectarray(), 16);
    EXPECT_EQ(std::vector<rectangle>(images.begin(), images.end()),
              (std::vector<rectangle>{{100, 100, 500, 290}, {520, 100, 530, 110}}));

    const auto line = [](const rectangle &box) {
        layout::TextLine l;
        l.bbox = box;
        return l;
    };
    arrays::narray<layout::TextLine> lines;
    lines.push(line({320, 110, 480, 130}));  // specks above the second blob
    lines.push(line({40, 110, 320, 130}));   // a line reaching into the zone's corner
    lines.push(line({521, 101, 529, 109}));  // inside a headline letter's box
    layout::drop_lines_inside_pictures(lines, images, 16);
    ASSERT_EQ(lines.length(), 2);
    EXPECT_EQ(lines[0].bbox, rectangle(40, 110, 320, 130));
    EXPECT_EQ(lines[1].bbox, rectangle(521, 101, 529, 109));
}
