/*
 * Turns a ruler's value range into tick positions, tick kinds and number texts. ScaleTicks drives
 * the rest: MajorStep picks a power of ten from the units per pixel, the walk moves in tenths of
 * it, and FormatToScreen maps each value back to a pixel. Unusable input ends in an empty tick
 * list instead of an error. Nothing is kept between calls.
 */
#include "core/preview/RulerScale.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QLocale>

namespace quillow {

double MeasureFactorOf(TRulerMeasure measure, double currentFactor)
{
    switch (measure) {
    case rmMm: return 25.4;
    case rmCm: return 2.54;
    case rmDm: return 0.254;
    case rmM: return 0.0254;
    case rmInch: return 1.0;
    case rmPixel: return 0.0;
    case rmCustom: break;
    }
    return currentFactor;
}

double TotalMeasureFactor(double scaleFactor, double measureFactor, double screenPixelsPerInch)
{
    // Near zero means counting pixels; dividing by it below would give infinity and a total of 0,
    // for which ScaleTicks draws nothing. With 96 pixels per inch, 25.4 and scale 1, the last line
    // gives about 0.265 mm per pixel.
    if (std::fabs(measureFactor) < 1e-6)
        return scaleFactor;
    return scaleFactor / (screenPixelsPerInch / measureFactor);
}

double RulerScale::PixelToFormat(int pixels) const
{
    return totalFactor * pixels;
}

int RulerScale::FormatToScreen(double value) const
{
    double offset = std::trunc((value - startPos) / totalFactor);
    if (std::isnan(offset))
        offset = 0;
    // The limit keeps the cast to int defined. NaN, as from 0 / 0, has to be replaced first
    // because clamp passes it through.
    offset = std::clamp(offset, -1e9, 1e9);
    return identStart + int(opposite ? -offset : offset);
}

double RulerScale::ScreenToFormat(int pixel) const
{
    const double offset = totalFactor * (double(pixel) - identStart);
    return startPos + (opposite ? -offset : offset);
}

double MajorStep(double least)
{
    if (!std::isfinite(least) || least <= 0)
        return 0;
    // Each loop ends within about 330 steps, where the double runs out of range.
    double step = 1;
    if (least <= 1) {
        // Goes down to the first power not above the least distance, then back up one: 0.3 passes
        // 1, stops at 0.1 and gives 1.
        while (step > least)
            step /= 10;
        step *= 10;
    } else {
        while (step < least)
            step *= 10;
    }
    // Running out of range leaves infinity or 0; both become 0, which callers read as "no ticks".
    return std::isfinite(step) && step > 0 ? step : 0;
}

int LabelDecimals(double interval)
{
    constexpr int kMostDecimals = 15;
    int decimals = 0;
    // Numbers stand ten intervals apart, so their spacing counts: interval 0.01 gives spacing 0.1
    // and one decimal. The cap ends the loop for an interval of 0.
    double spacing = std::fabs(interval) * 10;
    while (spacing < 1 && decimals < kMostDecimals) {
        spacing *= 10;
        ++decimals;
    }
    return decimals;
}

QString TickLabel(double value, int decimals)
{
    const double power = std::pow(10.0, decimals);
    // Halves go to the even digit in the default rounding mode: 0.25 with one decimal becomes 2.5,
    // then 2, then 0.2.
    const double rounded = std::nearbyint(value * power) / power;
    // A ruler's numbers are short: no thousands separator between its ticks.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(rounded + 0.0, 'g', 15);  // + 0.0: no "-0"
}

std::vector<RulerTick> ScaleTicks(const RulerScale& scale, int minPixelsPerBigStep, int endPos,
                                  bool horizontal)
{
    std::vector<RulerTick> ticks;
    if (!std::isfinite(scale.totalFactor) || scale.totalFactor <= 0 ||
        !std::isfinite(scale.startPos))
        return ticks;
    const double major = MajorStep(scale.PixelToFormat(minPixelsPerBigStep));
    if (major <= 0)
        return ticks;
    // With opposite set the values fall, so the pixels still rise along the walk and the stop at
    // endPos holds.
    const double interval = scale.opposite ? -major / 10 : major / 10;
    // The walk has to start on a multiple of major, since k % 10 alone decides the tick kind.
    // trunc cuts towards zero, so a negative start goes one major further: -3 with major 10 starts
    // at -10.
    double first = std::trunc(scale.startPos / major) * major;
    if (scale.startPos < 0)
        first -= major;
    const int decimals = LabelDecimals(interval);
    const int numberMargin = horizontal ? 20 : 15;

    // Each tick's value is computed from the first one, so that a value too
    // large to move by one interval stops the walk instead of looping.
    constexpr int kMostTicks = 100000;
    // NaN equals nothing, so the first pass never counts as a repeat.
    double previous = NAN;
    for (int k = 0; k < kMostTicks; ++k) {
        const double value = first + k * interval;
        if (value == previous)
            break;
        previous = value;
        const int p = scale.FormatToScreen(value);
        if (p > endPos)
            break;
        if (p <= scale.identStart)
            continue;
        RulerTick tick;
        tick.pixel = p;
        const int inInterval = k % 10;
        tick.kind = inInterval == 0 ? TickKind::Large
                    : inInterval == 5 ? TickKind::Middle
                                      : TickKind::Small;
        // Numbers too close to either end of the scale are left out; the tick itself stays.
        if (tick.kind == TickKind::Large && p + numberMargin < endPos &&
            p - scale.identStart > 14)
            tick.label = TickLabel(value, decimals);
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

}  // namespace quillow
