#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "fixtures.h"
#include "imgbase/arrays/narray-util.h"
#include "layout/char_stats.h"

using arrays::floatarray;
using arrays::rectangle;
using arrays::rectarray;
using fixtures::thrown_text;
using layout::CharStats;

namespace {

rectarray boxes_of(const std::vector<rectangle> &list)
{
    rectarray boxes;
    for (const rectangle &r : list)
        boxes.push(r);
    return boxes;
}

bool contains(const rectarray &list, const rectangle &r)
{
    return std::find(list.begin(), list.end(), r) != list.end();
}

floatarray floats(const std::vector<float> &values)
{
    floatarray a;
    for (float v : values)
        a.push(v);
    return a;
}

// Words of four 10 x 14 letters, 3 px between letters, 12 px between words, 20 px between
// lines, and a page number 40 px after each line (the largest gap ends the gap histogram,
// and its last bin can never be a peak).
rectarray text_block(int lines, int words)
{
    rectarray boxes;
    for (int line = 0; line < lines; line++) {
        int x = 50;
        for (int word = 0; word < words; word++) {
            for (int letter = 0; letter < 4; letter++) {
                boxes.push(rectangle(x, 40 + line * 34, x + 10, 54 + line * 34));
                x += 13;
            }
            x += 12 - 3;
        }
        boxes.push(rectangle(x - 12 + 40, 40 + line * 34, x - 12 + 50, 54 + line * 34));
    }
    return boxes;
}

} // namespace

TEST(CharStats, ClassificationBoundaries)
{
    // 30 letters of 20 x 10 make the modal width 20 and height 10.
    std::vector<rectangle> list = {rectangle(0, 0, 3000, 3000)};
    for (int i = 0; i < 30; i++)
        list.push_back(rectangle(i * 30, 0, i * 30 + 20, 10));
    struct Case {
        const char *what;
        rectangle box;
        char expected; // c char, d dot, l large, - dropped
    };
    std::vector<Case> cases = {
        {"aspect 11 is large", rectangle(0, 100, 110, 110), 'l'},
        {"aspect 10.9 truncates to 10", rectangle(0, 200, 109, 210), 'c'},
        {"wider than ten modal widths", rectangle(0, 300, 201, 330), 'l'},
        {"taller than ten modal heights", rectangle(0, 400, 30, 501), 'l'},
        {"area exactly twice the modal height", rectangle(0, 600, 4, 605), 'c'},
        {"area one below, above a third", rectangle(0, 700, 19, 701), 'd'},
        {"area at a third of the modal height", rectangle(0, 800, 3, 801), '-'},
        {"small in both directions", rectangle(0, 900, 9, 904), 'd'},
        {"small in one direction only", rectangle(0, 1000, 9, 1005), 'c'},
        {"a thin stroke as high as two letters is a letter (l, I)", rectangle(0, 1100, 1, 1120), 'c'},
        {"a thin stroke higher than two letters is large", rectangle(0, 1200, 1, 1221), 'l'},
        // A heading's l, a letter close beside it on its rows (added below).
        {"up to four letters high, a letter beside it: a letter", rectangle(0, 1300, 3, 1340), 'c'},
        {"the letter further than a quarter of its height: large", rectangle(0, 1400, 3, 1440), 'l'},
        {"higher than four letters, a letter beside it: large", rectangle(0, 1500, 3, 1541), 'l'},
    };
    for (const Case &c : cases)
        list.push_back(c.box);
    for (const int top : {1300, 1400, 1500}) // the letters beside those strokes
        list.push_back(rectangle(top == 1400 ? 14 : 8, top + 15, top == 1400 ? 28 : 22, top + 40));
    list.push_back(rectangle(5, 5, 5, 9)); // zero area: not a component
    CharStats stats;
    stats.classify_components(boxes_of(list));
    EXPECT_EQ(stats.img_width, 3000);
    EXPECT_EQ(stats.img_height, 3000);
    EXPECT_EQ(stats.components.length(), int64_t(list.size()) - 2);
    for (const Case &c : cases) {
        char found = contains(stats.char_boxes, c.box) ? 'c'
                     : contains(stats.dots, c.box)     ? 'd'
                     : contains(stats.large_boxes, c.box) ? 'l'
                                                          : '-';
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

TEST(CharStats, SpecksOfAPictureDoNotMakeLettersLarge)
{
    // A 600 dpi page: 300 letters 46 high whose widths spread over 20 to 39,
    // a capital W 77 wide, and 400 specks of a grey picture, 7 wide and 6 to
    // 13 high: more specks are 7 wide than letters have any one width. The
    // usual width is a letter's: the W is a character, and the specks dots.
    std::vector<rectangle> list = {rectangle(0, 0, 5000, 7000)};
    for (int i = 0; i < 300; i++) {
        const int x = (i % 60) * 60, y = 100 + (i / 60) * 80;
        list.push_back(rectangle(x, y, x + 20 + i % 20, y + 46));
    }
    const rectangle capital(4000, 100, 4077, 146);
    list.push_back(capital);
    for (int i = 0; i < 400; i++) {
        const int x = 1000 + (i % 20) * 12, y = 2000 + (i / 20) * 16;
        list.push_back(rectangle(x, y, x + 7, y + 6 + i % 8));
    }
    CharStats stats;
    stats.classify_components(boxes_of(list));
    EXPECT_TRUE(contains(stats.char_boxes, capital));
    EXPECT_EQ(stats.large_boxes.length(), 0);
    EXPECT_EQ(stats.char_boxes.length(), 301);
    EXPECT_EQ(stats.dots.length(), 400);
}

TEST(CharStats, SizeBoundsAreExclusive)
{
    // Heights of exactly 5 are not counted, so the modal height is 0 and everything is large.
    std::vector<rectangle> list = {rectangle(0, 0, 500, 500)};
    for (int i = 0; i < 10; i++)
        list.push_back(rectangle(i * 20, 0, i * 20 + 8, 5));
    CharStats stats;
    stats.classify_components(boxes_of(list));
    EXPECT_EQ(stats.large_boxes.length(), 10);
    EXPECT_EQ(stats.char_boxes.length(), 0);

    EXPECT_EQ(thrown_text([&] { stats.classify_components(rectarray()); }),
              "Empty connected components array. Aborting ...");
}

TEST(CharStats, SpacingOfARegularTextBlock)
{
    CharStats stats;
    stats.char_boxes = text_block(8, 6);
    std::reverse(stats.char_boxes.begin(), stats.char_boxes.end());
    stats.compute_spacing();
    EXPECT_EQ(stats.xheight, 14);
    EXPECT_EQ(stats.char_spacing, 3);
    EXPECT_EQ(stats.word_spacing, 12);
    EXPECT_EQ(stats.line_spacing, 20);
    for (int64_t i = 1; i < stats.char_boxes.length(); i++)
        ASSERT_LE(stats.char_boxes[i - 1].y0, stats.char_boxes[i].y0);

    CharStats copy = stats;
    EXPECT_EQ(copy.components.length(), 0);
    EXPECT_EQ(copy.char_boxes.length(), stats.char_boxes.length());
    EXPECT_EQ(copy.word_spacing, 12);
}

TEST(CharStats, FallbacksWithoutEnoughData)
{
    // Letters 18 high, too far apart for any gap: spacings fall back to the x-height.
    CharStats sparse;
    for (int i = 0; i < 5; i++)
        sparse.char_boxes.push(rectangle(i * 400, i * 400, i * 400 + 12, i * 400 + 18));
    sparse.compute_spacing();
    EXPECT_EQ(sparse.xheight, 18);
    EXPECT_EQ(sparse.char_spacing, 4);
    EXPECT_EQ(sparse.word_spacing, 9);
    EXPECT_EQ(sparse.line_spacing, -1);

    CharStats none;
    testing::internal::CaptureStderr();
    none.compute_spacing();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No character boxes found! ...\n");
    EXPECT_EQ(none.xheight, -1);

    EXPECT_EQ(CharStats::estimate_xheight(boxes_of({rectangle(0, 0, 5, 1), rectangle(9, 0, 12, 1)})), -1);
    EXPECT_EQ(CharStats::estimate_xheight(rectarray()), -1);
    // Equal bins: the x-height takes the last, argmax the first.
    EXPECT_EQ(arrays::argmax(floats({2, 2, 2})), 0);
}

TEST(CharStats, SmoothingAndPeaks)
{
    for (float sigma : {2.0f, 4.0f}) {
        floatarray delta(101);
        for (float &v : delta)
            v = 0.0f;
        delta[50] = 1.0f;
        layout::gauss1d(delta, sigma);
        int taps = int(std::count_if(delta.begin(), delta.end(), [](float v) { return v > 0; }));
        EXPECT_EQ(taps, sigma == 2.0f ? 15 : 27);
        float sum = 0;
        for (float v : delta)
            sum += v;
        EXPECT_NEAR(sum, 1.0f, 1e-5);
    }
    floatarray flat = floats({3, 3, 3, 3});
    layout::gauss1d(flat, 2.0f);
    for (float v : flat)
        EXPECT_FLOAT_EQ(v, 3.0f); // edges repeat the end values

    struct Case {
        std::vector<float> values;
        int start, limit;
        std::vector<int> peaks;
    };
    std::vector<Case> cases = {
        {{0, 1, 1, 0}, 1, 200, {2}},           // plateau after a rise: its last index
        {{2, 1, 1, 2, 0}, 1, 200, {3}},        // fall then flat: nothing until a rise
        {{0, 5, 0, 5, 0}, 1, 200, {1, 3}},
        {{0, 5, 0, 5, 0}, 2, 200, {3}},
        {{0, 5, 0, 5, 0}, 0, 3, {1}},           // limit excludes index 3
        {{9, 1}, 1, 200, {}},
    };
    for (const Case &c : cases) {
        arrays::intarray peaks;
        layout::find_peaks(peaks, floats(c.values), c.start, c.limit, 0.0f);
        EXPECT_EQ(std::vector<int>(peaks.begin(), peaks.end()), c.peaks);
    }

    floatarray hist;
    layout::histogram_range(hist, floats({5, 5.5f, 6, 199.9f, 200}), 5, 200);
    EXPECT_EQ(hist.length(), 201);
    EXPECT_EQ(hist[5], 1.0f);
    EXPECT_EQ(hist[6], 1.0f);
    EXPECT_EQ(hist[199], 1.0f);
    EXPECT_EQ(hist[200], 0.0f);
    layout::histogram(hist, floats({2.5f, 0, 2}));
    EXPECT_EQ(std::vector<float>(hist.begin(), hist.end()), (std::vector<float>{1, 0, 2}));
    layout::histogram(hist, floatarray());
    EXPECT_EQ(hist.length(), 0);
}

namespace {
// Every pair, as the gap rule reads.
void reference_box_gaps(floatarray &hgaps, floatarray &vgaps, const rectarray &boxes)
{
    if (boxes.length() == 0)
        return;
    int s = (boxes[0].x0 == 0 && boxes[0].y0 == 0) ? 1 : 0;
    for (int i = s; i < boxes.length(); i++) {
        const rectangle &a = boxes[i];
        double mh = 10000.0, mv = 10000.0;
        for (int j = s; j < boxes.length(); j++) {
            const rectangle &b = boxes[j];
            if (a.y1 >= b.y0 && b.y1 >= a.y0 && b.x0 > a.x1)
                mh = std::min(mh, double(b.x0 - a.x1));
            if (a.x1 >= b.x0 && b.x1 >= a.x0 && b.y0 > a.y1)
                mv = std::min(mv, double(b.y0 - a.y1));
        }
        if (mh != 0 && mh < 200.0)
            hgaps.push(float(mh));
        if (mv != 0 && mv < 200.0)
            vgaps.push(float(mv));
    }
}
} // namespace

TEST(CharStats, BoxGapsMatchAllPairs)
{
    std::mt19937 random(8);
    for (int round = 0; round < 60; round++) {
        std::uniform_int_distribution<int> position(0, round % 2 ? 300 : 3000), size(1, 40);
        rectarray boxes;
        if (round % 3 == 0)
            boxes.push(rectangle(0, 0, 10, 10)); // a first box at the origin takes no part
        for (int i = 0; i < 300; i++) {
            int x = position(random), y = position(random);
            boxes.push(rectangle(x, y, x + size(random), y + size(random)));
        }
        floatarray h1, v1, h2, v2;
        layout::box_gaps(h1, v1, boxes);
        reference_box_gaps(h2, v2, boxes);
        ASSERT_EQ(std::vector<float>(h1.begin(), h1.end()), std::vector<float>(h2.begin(), h2.end()));
        ASSERT_EQ(std::vector<float>(v1.begin(), v1.end()), std::vector<float>(v2.begin(), v2.end()));
    }
}
