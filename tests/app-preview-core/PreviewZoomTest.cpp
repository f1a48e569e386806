/*
 * Checks the arithmetic of the preview's zoom: the scale that fits a bitmap into a view, the steps
 * in and out from there, and the factor that makes the rulers read page inches. The fit and the
 * factor come back empty when there is no usable number.
 */
#include "core/preview/PreviewZoom.h"

#include <gtest/gtest.h>

namespace quillow {
namespace {

TEST(FitScale, SmallerOfTheTwoAxesLessTheRulers)
{
    // 17 pixels come off both view sides: 284 / 850 = 0.334 is below 479 / 1100 = 0.435.
    EXPECT_DOUBLE_EQ(*FitScale(301, 496, 850, 1100), 284.0 / 850);
    EXPECT_DOUBLE_EQ(*FitScale(1017, 517, 1000, 1000), 0.5);
    // Nothing to fit, or no room to fit it in.
    for (auto [vw, vh, bw, bh] : {std::array{301, 496, 0, 1100}, std::array{301, 496, 850, 0},
                                  std::array{17, 496, 850, 1100}, std::array{5, 5, 850, 1100}})
        EXPECT_FALSE(FitScale(vw, vh, bw, bh)) << vw << "x" << vh << " " << bw << "x" << bh;
}

TEST(Zoom, StepsOfATenthWithinLimits)
{
    // A step past a limit is refused whole, not shortened: 0.2 stays 0.2.
    const std::array<std::array<double, 3>, 5> cases = {{
        // scale, after zoom in, after zoom out
        {1.45, 1.55, 1.35},
        {1.55, 1.55, 1.45},
        {0.25, 0.35, 0.15},
        {0.15, 0.25, 0.15},
        {0.2, 0.3, 0.2},
    }};
    for (const auto& [scale, in, out] : cases) {
        EXPECT_NEAR(ZoomedInScale(scale), in, 1e-12) << scale;
        EXPECT_NEAR(ZoomedOutScale(scale), out, 1e-12) << scale;
    }
}

TEST(RulerScaleFactor, InchesOfThePageOnTheScreen)
{
    EXPECT_DOUBLE_EQ(*RulerScaleFactor(1.0, 96, 96), 1.0);
    // 1 / 0.5 * 96 / 100 = 1.92.
    EXPECT_DOUBLE_EQ(*RulerScaleFactor(0.5, 96, 100), 1.92);
    EXPECT_FALSE(RulerScaleFactor(0.0, 96, 100));
    EXPECT_FALSE(RulerScaleFactor(-0.1, 96, 100));
    EXPECT_FALSE(RulerScaleFactor(0.5, 96, 0));
    // 1 / 1e-320 overflows to infinity, so it counts as no factor.
    EXPECT_FALSE(RulerScaleFactor(1e-320, 96, 100));
}

}  // namespace
}  // namespace quillow
