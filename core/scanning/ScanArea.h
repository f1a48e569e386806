#pragma once
// The scan area: a rectangle in preview-bitmap pixels, its limits while the
// user drags it, and its size as the status bar shows it.
#include <QLocale>
#include <QString>

namespace quillow {

// The largest multiple of 0.01 not above x. Works on whole hundredths with a
// small tolerance, so a value meant as 0.29 stays 0.29 instead of 0.28.
double FloorTo2Decimals(double x);
// The shortest decimal text of a value: the log's is the C locale's, a
// readout's the interface language's.
QString ShortestDecimalText(double value, const QLocale& locale = QLocale::c());

struct ScanRect {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool operator==(const ScanRect&) const = default;
};

// What the user is dragging: the whole frame or one of its handles.
enum class DragState {
    None = 0,
    Move = 1,
    Left = 2,
    Top = 3,
    Right = 4,
    Bottom = 5,
    TopLeft = 6,
    TopRight = 7,
    BottomLeft = 8,
    BottomRight = 9,
};

// Keeps a dragged frame inside a bitmap of width x height: a moved frame
// keeps its old size, a dragged edge stops at the bitmap's edge. A frame wider
// than the bitmap is pushed back from both sides in turn and may end shifted.
ScanRect ClampSelectionRect(const ScanRect& oldRect, ScanRect newRect, DragState drag, int width,
                            int height);

enum { UnitsMillimetres = 2 };
// "8.5 x 11 in", or "216 x 279 mm" with units 2. dpi is pixels per inch of
// the rectangle; an unusable dpi gives an empty text. In the interface language,
// numbers written as it writes them.
QString ScanAreaSizeText(const ScanRect& rect, int dpi, int units);

}  // namespace quillow
