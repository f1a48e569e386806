#pragma once
// Choices made from what a scanner reports: the preview resolution, the
// ranges of the brightness, contrast and threshold bars, the preview bitmap's
// size and the scanners taken to have a loaded feeder.
#include <optional>
#include <string>
#include <vector>

namespace quillow {

// The offered resolution nearest to wanted; the first of equal distances
// wins. Nothing for an empty list.
std::optional<double> NearestResolution(const std::vector<double>& offered, double wanted);

// A track bar's range and tick spacing from a capability's min, max and step.
// The step grows tenfold (at most twice) while the bar would have more than
// 20 ticks; a step that is not positive gives 1.
struct TrackBarRange {
    int min = 0;
    int max = 0;
    int frequency = 1;  // also the line size
    bool operator==(const TrackBarRange&) const = default;
};
TrackBarRange TrackBarRangeFor(double min, double max, double step);

// The whole scanner bed at the preview resolution.
struct PreviewBitmapSize {
    int width = 850;
    int height = 1100;
    int dpi = 100;
    bool operator==(const PreviewBitmapSize&) const = default;
};
PreviewBitmapSize PreviewSizeFor(double physicalWidthInches, double physicalHeightInches,
                                 double resolution);

// Scanners known to report no feeder although they have one; matched on the
// display name, ignoring case.
bool IsFeederQuirkName(const std::string& sourceName);

}  // namespace quillow
