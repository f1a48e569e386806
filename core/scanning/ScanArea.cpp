/*
 * Limits a dragged scan frame to its bitmap and writes a frame's size as text. Both work on
 * rectangles passed by value or const reference and keep no state, so the caller stores the
 * result. The text goes from pixels to inches by the dpi, then either to whole millimetres or to
 * inches cut to hundredths.
 */
#include "core/scanning/ScanArea.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>

namespace quillow {

double FloorTo2Decimals(double x)
{
    // Values that should be whole hundredths often land just below one
    // (0.29 * 100 = 28.999...); the tolerance keeps them where they belong.
    constexpr double kTolerance = 1e-7;
    return std::floor(x * 100.0 + kTolerance) / 100.0;
}

QString ShortestDecimalText(double value, const QLocale& locale)
{
    // Adding 0.0 turns a negative zero into plain 0, so no "-0" is shown.
    return locale.toString(value + 0.0, 'g', QLocale::FloatingPointShortest);
}

ScanRect ClampSelectionRect(const ScanRect& old, ScanRect r, DragState drag, int width, int height)
{
    const float w = float(width);
    const float h = float(height);
    // These change r, the function's own copy that is returned; old stays as it was.
    auto clampLeft = [&] { r.Left = std::max(r.Left, 0.0f); };
    auto clampTop = [&] { r.Top = std::max(r.Top, 0.0f); };
    auto clampRight = [&] { r.Right = std::min(r.Right, w); };
    auto clampBottom = [&] { r.Bottom = std::min(r.Bottom, h); };
    switch (drag) {
    case DragState::None:
        break;
    case DragState::Move:
        // The size comes from old: a frame 200 wide dragged to Left -5 becomes 0 to 200.
        if (r.Left < 0) {
            r.Left = 0;
            r.Right = old.Width();
        }
        if (r.Top < 0) {
            r.Top = 0;
            r.Bottom = old.Height();
        }
        if (r.Right > w) {
            r.Right = w;
            // This is w minus the old width: with w 800 and an old frame from 100 to 300, Left
            // becomes 600.
            r.Left = old.Left + w - old.Right;
        }
        if (r.Bottom > h) {
            r.Bottom = h;
            r.Top = old.Top + h - old.Bottom;
        }
        break;
    // Edge and corner drags limit just the dragged sides and pass the others unchanged, so the
    // frame's size may change here.
    case DragState::Left: clampLeft(); break;
    case DragState::Top: clampTop(); break;
    case DragState::Right: clampRight(); break;
    case DragState::Bottom: clampBottom(); break;
    case DragState::TopLeft: clampTop(); clampLeft(); break;
    case DragState::TopRight: clampTop(); clampRight(); break;
    case DragState::BottomLeft: clampBottom(); clampLeft(); break;
    case DragState::BottomRight: clampBottom(); clampRight(); break;
    }
    return r;
}

QString ScanAreaSizeText(const ScanRect& rect, int dpi, int units)
{
    if (dpi <= 0)
        return {};
    // 850 x 1100 pixels at 100 dpi are 8.5 x 11 inches; in millimetres 215.9 x 279.4, rounded to
    // 216 x 279.
    const double inchesWide = double(rect.Width()) / dpi;
    const double inchesHigh = double(rect.Height()) / dpi;
    if (units == UnitsMillimetres) {
        // nearbyint rounds halves to even in the default rounding mode.
        return QCoreApplication::translate("Tfrm_Main", "%1 x %2 mm")
            .arg(qint64(std::nearbyint(inchesWide * 25.4)))
            .arg(qint64(std::nearbyint(inchesHigh * 25.4)));
    }
    return QCoreApplication::translate("Tfrm_Main", "%1 x %2 in")
        .arg(ShortestDecimalText(FloorTo2Decimals(inchesWide), QLocale()),
             ShortestDecimalText(FloorTo2Decimals(inchesHigh), QLocale()));
}

}  // namespace quillow
