#pragma once
// The arithmetic of the ruler control: unit conversion, the major step and
// the ticks with their numbers along one scale drawing.
#include <vector>

#include <QString>

enum TRulerKind { rkLeft = 0, rkTop = 1, rkRight = 2, rkBottom = 3 };
enum TRulerMeasure { rmCustom = 0, rmMm = 1, rmCm = 2, rmDm = 3, rmM = 4, rmInch = 5, rmPixel = 6 };

namespace quillow {

inline bool IsHorizontalKind(TRulerKind kind)
{
    return kind == rkTop || kind == rkBottom;
}

// Units per inch of a measure; rmCustom keeps the current factor and rmPixel
// gives 0 (pixels are then counted by the scale factor alone).
double MeasureFactorOf(TRulerMeasure measure, double currentFactor);

// Ruler units per screen pixel.
double TotalMeasureFactor(double scaleFactor, double measureFactor, double screenPixelsPerInch);

// Where the scale's values sit on the screen.
struct RulerScale {
    double startPos = 0;     // value at pixel identStart
    double totalFactor = 1;  // units per pixel
    int identStart = 0;
    bool opposite = false;   // values grow against the pixel direction

    double PixelToFormat(int pixels) const;
    // Pixels are cut towards zero and held within int.
    int FormatToScreen(double value) const;
    double ScreenToFormat(int pixel) const;
};

// The distance between numbered ticks: the power of ten that fits the least
// distance in units. 0 when the least distance is not a positive finite
// number: such a scale has no ticks.
double MajorStep(double leastUnitsPerBigStep);

// Decimals the numbers need for ticks this far apart.
int LabelDecimals(double interval);
// The number written at a tick: rounded half to even to the decimals, in the
// general 15-digit form, as the interface language writes numbers.
QString TickLabel(double value, int decimals);

enum class TickKind { Large, Middle, Small };
struct RulerTick {
    int pixel = 0;
    TickKind kind = TickKind::Small;
    QString label;  // empty where no number is written
};

// The ticks drawn between identStart (exclusive) and endPos, in order: each
// major interval reads major, four minor, middle, four minor. Always ends,
// also for unusable factors, steps or start values (no ticks then).
std::vector<RulerTick> ScaleTicks(const RulerScale& scale, int minPixelsPerBigStep, int endPos,
                                  bool horizontal);

}  // namespace quillow
