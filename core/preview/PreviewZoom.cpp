/*
 * Computes the preview's fit scale, zoom steps and ruler factor without keeping state: the caller
 * holds the current scale and passes it in.
 */
#include "core/preview/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace quillow {

std::optional<double> FitScale(int viewWidth, int viewHeight, int bitmapWidth, int bitmapHeight)
{
    if (bitmapWidth <= 0 || bitmapHeight <= 0)
        return std::nullopt;
    // The smaller ratio lets both sides fit: a 1017 x 517 view and a 2000 x 2000 bitmap give
    // min(0.5, 0.25) = 0.25.
    const double scale = std::min(double(viewWidth - kRulerAllowance) / bitmapWidth,
                                  double(viewHeight - kRulerAllowance) / bitmapHeight);
    if (scale <= 0)
        return std::nullopt;
    return scale;
}

double ZoomedInScale(double scale)
{
    return scale < 1.5 ? scale + 0.1 : scale;
}

double ZoomedOutScale(double scale)
{
    return scale > 0.2 ? scale - 0.1 : scale;
}

std::optional<double> RulerScaleFactor(double viewScale, double screenPixelsPerInch, int dpi)
{
    // The negated comparisons reject NaN too, which "<= 0" would let through.
    if (!(viewScale > 0) || dpi <= 0 || !(screenPixelsPerInch > 0))
        return std::nullopt;
    const double factor = 1.0 / viewScale * screenPixelsPerInch / dpi;
    if (!std::isfinite(factor))
        return std::nullopt;
    return factor;
}

}  // namespace quillow
