#include "core/preview/RulerScale.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace quillow {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RulerScale, MeasureFactorsAndConversions)
{
    const std::pair<TRulerMeasure, double> factors[] = {
        {rmMm, 25.4}, {rmCm, 2.54}, {rmDm, 0.254}, {rmM, 0.0254},
        {rmInch, 1.0}, {rmPixel, 0.0}, {rmCustom, 3.5},
    };
    for (const auto& [measure, factor] : factors)
        EXPECT_DOUBLE_EQ(MeasureFactorOf(measure, 3.5), factor) << measure;

    EXPECT_DOUBLE_EQ(TotalMeasureFactor(1, 1, 96), 1.0 / 96);
    EXPECT_DOUBLE_EQ(TotalMeasureFactor(2, 25.4, 96), 2 * 25.4 / 96);
    EXPECT_DOUBLE_EQ(TotalMeasureFactor(3, 0, 96), 3);  // pixels times the scale

    RulerScale scale{10.0, 0.5, 20, false};
    EXPECT_DOUBLE_EQ(scale.PixelToFormat(8), 4);
    EXPECT_EQ(scale.FormatToScreen(13.9), 27);  // 20 + trunc(7.8)
    EXPECT_EQ(scale.FormatToScreen(9.1), 19);   // cut towards zero: 20 + trunc(-1.8)
    EXPECT_DOUBLE_EQ(scale.ScreenToFormat(28), 14);
    scale.opposite = true;
    EXPECT_EQ(scale.FormatToScreen(13.9), 13);
    EXPECT_DOUBLE_EQ(scale.ScreenToFormat(28), 6);
    // Out-of-range values are held within int.
    scale.totalFactor = 1e-300;
    EXPECT_EQ(scale.FormatToScreen(1e10), 20 - 1000000000);
}

TEST(RulerScale, MajorStepIsThePowerOfTenAboveTheLeastStep)
{
    const std::pair<double, double> cases[] = {
        {0.35, 1}, {1, 10}, {0.1, 1}, {1.5, 10}, {10, 10}, {250, 1000},
        {25.0 / 96, 1}, {2.5 / 96, 0.1},
        // Degenerate scales have no ticks, and the search ends.
        {0, 0}, {-1, 0}, {-1e-300, 0}, {std::nan(""), 0}, {kInf, 0}, {-kInf, 0},
        {1e308, 0}, {4.9e-324, 0},
    };
    for (const auto& [least, step] : cases)
        EXPECT_DOUBLE_EQ(MajorStep(least), step) << least;
}

TEST(RulerScale, LabelDecimalsAndRounding)
{
    EXPECT_EQ(LabelDecimals(0.1), 0);
    EXPECT_EQ(LabelDecimals(-0.1), 0);
    EXPECT_EQ(LabelDecimals(0.01), 1);
    EXPECT_EQ(LabelDecimals(0.001), 2);
    EXPECT_EQ(LabelDecimals(100), 0);
    EXPECT_EQ(LabelDecimals(0), 15);
    EXPECT_EQ(TickLabel(0.30000000000000004, 1), "0.3");
    EXPECT_EQ(TickLabel(2.5, 0), "2");  // half to even
    EXPECT_EQ(TickLabel(-1e-17, 0), "0");
    EXPECT_EQ(TickLabel(1000, 0), "1000");
}

// The numbers of a scale drawing, with their pixels.
std::vector<std::pair<int, QString>> Labels(const std::vector<RulerTick>& ticks)
{
    std::vector<std::pair<int, QString>> labels;
    for (const RulerTick& t : ticks)
        if (!t.label.isEmpty())
            labels.emplace_back(t.pixel, t.label);
    return labels;
}

TEST(RulerScale, InchesAtOneToOneNumberEveryInch)
{
    const RulerScale scale{0, TotalMeasureFactor(1, 1, 96), 0, false};
    const auto ticks = ScaleTicks(scale, 25, 247, true);
    // The tick at the start pixel itself is not drawn.
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().kind, TickKind::Small);
    EXPECT_GE(ticks.front().pixel, 9);
    EXPECT_LE(ticks.front().pixel, 10);
    using L = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(Labels(ticks), (L{{96, "1"}, {192, "2"}}));
    // Tenths of an inch: 9 minor or middle ticks between numbers.
    int between = 0;
    for (const RulerTick& t : ticks)
        if (t.pixel > 96 && t.pixel < 192)
            ++between;
    EXPECT_EQ(between, 9);
    EXPECT_EQ(ticks.back().pixel <= 247, true);
}

TEST(RulerScale, TickOrderMajorFourMinorMiddleFourMinor)
{
    const RulerScale scale{0, TotalMeasureFactor(1, 1, 96), 0, false};
    const auto ticks = ScaleTicks(scale, 25, 247, true);
    // ticks[0] is the first minor after 0; ticks[9] is the major at 1 inch.
    ASSERT_GE(ticks.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        const size_t inInterval = (i + 1) % 10;
        const TickKind expected = inInterval == 0 ? TickKind::Large
                                  : inInterval == 5 ? TickKind::Middle
                                                    : TickKind::Small;
        EXPECT_EQ(ticks[i].kind, expected) << i;
    }
}

TEST(RulerScale, TenthsOfAnInchNumberedWithOneDecimal)
{
    const RulerScale scale{0, TotalMeasureFactor(0.1, 1, 96), 0, false};
    const auto labels = Labels(ScaleTicks(scale, 25, 247, true));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].second, "0.1");
    EXPECT_EQ(labels[1].second, "0.2");
    EXPECT_NEAR(labels[0].first, 96, 1);
}

TEST(RulerScale, NegativeStartBeginsOneMajorStepLower)
{
    // StartPos -0.5 inch at 100 px per inch, ident 21: 0 sits at pixel 71.
    const RulerScale scale{-0.5, 0.01, 21, false};
    const auto ticks = ScaleTicks(scale, 25, 500, true);
    ASSERT_FALSE(ticks.empty());
    // The walk starts at -1 (pixel -29); nothing at or before pixel 21 is drawn.
    EXPECT_EQ(ticks.front().pixel, 31);  // -0.4
    EXPECT_EQ(ticks.front().kind, TickKind::Small);
    using L = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(Labels(ticks), (L{{71, "0"}, {171, "1"}, {271, "2"}, {371, "3"}, {471, "4"}}));
}

TEST(RulerScale, NumbersKeepClearOfBothEnds)
{
    // Majors every 25 pixels (pixels as units, step 10 at factor 0.4).
    const RulerScale scale{0, 0.4, 5, false};
    auto pixels = [](const std::vector<RulerTick>& ticks) {
        std::vector<int> out;
        for (const auto& [p, text] : Labels(ticks))
            out.push_back(p);
        return out;
    };
    // Horizontal: after 14 pixels from ident, before 20 from the end.
    EXPECT_EQ(pixels(ScaleTicks(scale, 25, 100, true)), (std::vector<int>{30, 55}));
    // Vertical: before 15 from the end.
    EXPECT_EQ(pixels(ScaleTicks(scale, 25, 100, false)), (std::vector<int>{30, 55, 80}));
}

TEST(RulerScale, OppositeScaleCountsDown)
{
    const RulerScale scale{0, 0.01, 0, true};
    const auto labels = Labels(ScaleTicks(scale, 25, 400, true));
    using L = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(labels, (L{{100, "-1"}, {200, "-2"}, {300, "-3"}}));
}

TEST(RulerScale, DegenerateScalesEndWithoutTicks)
{
    const struct {
        double start, factor;
        int minPixels;
    } cases[] = {
        {0, 0, 25},       {0, -1, 25},  {0, std::nan(""), 25}, {0, kInf, 25},
        {0, 1.0 / 96, 0}, {0, 1.0 / 96, -25}, {std::nan(""), 1, 25}, {kInf, 1, 25},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ScaleTicks({c.start, c.factor, 0, false}, c.minPixels, 247, true).empty())
            << c.start << " " << c.factor << " " << c.minPixels;
}

TEST(RulerScale, HugeAndTinyScalesEnd)
{
    // A start so large that one tick interval is lost in rounding.
    EXPECT_LE(ScaleTicks({1e20, 1.0 / 96, 0, false}, 25, 247, true).size(), 1u);
    // Factors at the ends of the double's range.
    EXPECT_LE(ScaleTicks({0, 1e-300, 0, false}, 25, 247, true).size(), 2500u);
    EXPECT_TRUE(ScaleTicks({0, 1e307, 0, false}, 25, 247, true).empty());
    // A huge end position with a small step stops at the tick limit.
    EXPECT_LE(ScaleTicks({0, 1, 0, false}, 1, std::numeric_limits<int>::max(), true).size(),
              100000u);
}

}  // namespace
}  // namespace quillow
