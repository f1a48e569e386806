#pragma once
// The preview view's scale: fitting the bitmap, zoom steps and the rulers'
// scale factor that follows from it.
#include <optional>

namespace quillow {

// Pixels kept free for the rulers along each side of the view.
inline constexpr int kRulerAllowance = 17;

// The scale that shows the whole bitmap in the view; nothing for an empty
// bitmap or a view too small to show any of it.
std::optional<double> FitScale(int viewWidth, int viewHeight, int bitmapWidth, int bitmapHeight);

// One zoom step: in adds 0.1 while the scale is below 1.5, out takes 0.1
// away while it is above 0.2; otherwise the scale is kept.
double ZoomedInScale(double scale);
double ZoomedOutScale(double scale);

// Screen pixels per preview-bitmap pixel turned into the rulers' factor, so
// that they count inches of the page; nothing when scale or dpi is unusable.
std::optional<double> RulerScaleFactor(double viewScale, double screenPixelsPerInch, int dpi);

}  // namespace quillow
