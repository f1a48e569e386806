/*
 * Checks how the numbers a scanner reports become settings of the program: the resolution nearest
 * to a wanted one, the range and tick spacing of a bar, the size of the blank preview, and whether
 * a name is on the feeder quirk list. Odd reports such as no resolutions, a zero step or NaN must
 * still give a defined result.
 */
#include "core/scanning/SourceCapabilities.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quillow {
namespace {

TEST(NearestResolution, StrictlyNearerWinsFirstOfEqualsKept)
{
    // For 1000 the distances are 400, 200 and 700, so 1200 wins. The order of the offers matters
    // only for equal distances.
    const struct {
        std::vector<double> offered;
        double wanted;
        std::optional<double> chosen;
    } cases[] = {
        {{75, 150, 300}, 100, 75},
        {{50, 150}, 100, 50},  // equal distances: the first wins
        {{150, 50}, 100, 150},
        {{100, 200}, 100, 100},
        {{600, 1200, 300}, 1000, 1200},
        {{72.5, 96}, 80, 72.5},
        {{}, 100, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestResolution(c.offered, c.wanted), c.chosen) << c.wanted;
}

TEST(TrackBarRangeFor, StepGrowsTenfoldAtMostTwice)
{
    // The step grows while the range holds more than 20 of it: 0..255 by 1 has 255, then 25.5,
    // then 2.55, which ends at 100.
    const struct {
        double min, max, step;
        TrackBarRange range;
    } cases[] = {
        {-1000, 1000, 1, {-1000, 1000, 100}},  // 1, then 10, then 100
        {-100000, 100000, 1, {-100000, 100000, 100}},  // stops after two steps
        {-100, 100, 1, {-100, 100, 10}},
        {-100, 100, 10, {-100, 100, 10}},
        {0, 255, 1, {0, 255, 100}},
        {0, 20, 1, {0, 20, 1}},  // exactly 20 ticks: no growth
        {-100, 100, 0, {-100, 100, 1}},
        {-100, 100, -5, {-100, 100, 1}},
        {-100, 100, 0.4, {-100, 100, 1}},  // rounds to 0
        {-99.5, 100.5, 2.5, {-100, 100, 20}},  // halves to even
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrackBarRangeFor(c.min, c.max, c.step), c.range)
            << c.min << ".." << c.max << " by " << c.step;
}

TEST(TrackBarRangeFor, UnusableNumbersStayWithinInt)
{
    // Converting a double outside int's range is undefined in C++, so the ends must be held before
    // the conversion.
    const double inf = std::numeric_limits<double>::infinity();
    const TrackBarRange r = TrackBarRangeFor(-inf, 1e30, std::nan(""));
    EXPECT_EQ(r.min, std::numeric_limits<int>::min());
    EXPECT_EQ(r.max, std::numeric_limits<int>::max());
    EXPECT_EQ(r.frequency, 1);
}

TEST(PreviewSizeFor, BedAtTheResolutionRoundedHalfToEven)
{
    // The size uses the full resolution, and only the stored one is cut: 8.5 * 150.7 = 1280.95
    // gives 1281, where 150 would give 1275.
    const struct {
        double width, height, resolution;
        PreviewBitmapSize size;
    } cases[] = {
        {14.0, 8.5, 100, {1400, 850, 100}},  // a source without its physical size
        {8.5, 11.69, 75, {638, 877, 75}},    // 637.5 and 876.75
        {8.5, 11.7, 150.7, {1281, 1763, 150}},
        {2.5, 0.5, 1, {2, 0, 1}},            // halves to even
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewSizeFor(c.width, c.height, c.resolution), c.size) << c.resolution;
}

TEST(IsFeederQuirkName, MakerNamesAnyCaseAndTheModelNumberAnywhere)
{
    const std::pair<const char*, bool> cases[] = {
        {"Kyocera FS-1020", true}, {"KYOCERA scanner", true}, {"kyosera", true},
        {"Acme X1035Z", true},     {"Canon LiDE 220", false}, {"Kyocer a", false},
        {"", false},
    };
    for (const auto& [name, quirk] : cases)
        EXPECT_EQ(IsFeederQuirkName(name), quirk) << name;
}

}  // namespace
}  // namespace quillow
