// What a zone's grey levels say it holds: letters on a band, a photograph, or neither.
#include <recognition/ZoneTones.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <functional>

using namespace recognition;

namespace {

constexpr int kPaper = 255;
const QRect kZone(40, 30, 300, 120);  // the rest of the page is paper

// A page of paper whose zone holds `background`, and `letter` in a row of
// letter-sized blocks across the zone's middle.
QImage Page(const std::function<int(int x, int y)>& background, int letter)
{
    QImage page(400, 200, QImage::Format_Grayscale8);
    page.fill(kPaper);
    for (int y = kZone.top(); y <= kZone.bottom(); y++)
        for (int x = kZone.left(); x <= kZone.right(); x++) {
            const bool onLetter = letter >= 0 && y >= kZone.top() + 45 && y < kZone.top() + 75 && (x - kZone.left()) % 24 < 14;
            page.scanLine(y)[x] = uchar(onLetter ? letter : background(x, y));
        }
    return page;
}

struct ZoneCase {
    const char* what;
    std::function<int(int x, int y)> background;
    int letter;  // -1: none
    bool darkLettersOnBand;
    bool continuousTone;
};

TEST(ZoneTones, TellLettersOnABandFromAPhotograph)
{
    const ZoneCase cases[] = {
        {"black print on paper", [](int, int) { return kPaper; }, 20, true, false},
        {"dark letters on a grey band", [](int, int) { return 150; }, 30, true, false},
        {"light letters on a grey band", [](int, int) { return 150; }, 240, false, false},
        {"white letters on a dark band", [](int, int) { return 60; }, 250, false, false},
        {"white letters on a band shaded from dark to mid grey",
         [](int x, int) { return 40 + 80 * (x - kZone.left()) / kZone.width(); }, 250, false, false},
        {"a photograph's shades and grain", [](int x, int y) { return 30 + (7 * x + 13 * y) % 200; }, -1, false,
         true},
        {"a photograph with a few dark shapes in it", [](int x, int y) { return 30 + (7 * x + 13 * y) % 200; }, 10,
         false, true},
    };
    for (const ZoneCase& c : cases) {
        const QImage page = Page(c.background, c.letter);
        EXPECT_EQ(DarkLettersOnBand(page, kZone), c.darkLettersOnBand) << c.what;
        EXPECT_EQ(ContinuousTone(page, kZone), c.continuousTone) << c.what;
    }
    // Only the zone counts: around a photograph, the paper is not looked at.
    const QImage photograph = Page(cases[5].background, -1);
    EXPECT_FALSE(ContinuousTone(photograph, photograph.rect()));
}

}  // namespace
