/*
 * Turns the doubles a scanner reports into values a window can show: a listed resolution, whole
 * track bar settings and a preview size in pixels. The bar and preview figures pass through shared
 * helpers that clamp before converting to int.
 */
#include "core/scanning/SourceCapabilities.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace quillow {

std::optional<double> NearestResolution(const std::vector<double>& offered, double wanted)
{
    std::optional<double> chosen;
    double bestDistance = 999999.0;
    for (double resolution : offered) {
        const double distance = std::fabs(resolution - wanted);
        if (distance < bestDistance) {
            bestDistance = distance;
            chosen = resolution;
        }
    }
    return chosen;
}

// A whole-numbered double as an int, held within int's range.
static int ToInt(double whole)
{
    // NaN would pass through the clamp unchanged, and converting it to int is undefined.
    if (std::isnan(whole))
        return 0;
    return int(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
}

// Rounds halves to even.
static int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

TrackBarRange TrackBarRangeFor(double min, double max, double step)
{
    double roundedStep = std::nearbyint(step);
    // Max 100 with step 1 has ratio 100, so the step becomes 10 and stops there; max 255 goes on
    // to 100.
    for (int grown = 0; grown < 2 && roundedStep > 0 && max / roundedStep > 20; ++grown)
        roundedStep *= 10;
    TrackBarRange range;
    range.min = RoundToInt(min);
    range.max = RoundToInt(max);
    range.frequency = roundedStep > 0 ? RoundToInt(roundedStep) : 1;
    return range;
}

PreviewBitmapSize PreviewSizeFor(double physicalWidthInches, double physicalHeightInches,
                                 double resolution)
{
    PreviewBitmapSize size;
    size.width = RoundToInt(physicalWidthInches * resolution);
    size.height = RoundToInt(physicalHeightInches * resolution);
    // The dpi loses its fraction while the pixels use it: 8.5 inches at 99.5 give 846 pixels and
    // dpi 99.
    size.dpi = ToInt(std::trunc(resolution));
    return size;
}

bool IsFeederQuirkName(const std::string& sourceName)
{
    std::string lower = sourceName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* quirk : {"kyocera", "kyosera", "1035"})
        if (lower.find(quirk) != std::string::npos)
            return true;
    return false;
}

}  // namespace quillow
