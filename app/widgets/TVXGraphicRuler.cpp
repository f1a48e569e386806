/*
 * Draws a ruler in two layers. A changed property leads to LogicalPaint, which renders the
 * gradient, ticks, numbers and unit name into bitmap_ and schedules a repaint; paintEvent then
 * copies the bitmap and lays the track mark and range over it. Ticks and the public conversions
 * both go through the RulerScale built by Scale, so they agree on where a value lies. The track
 * and range are plain fields outside the bitmap, so changing them needs only update().
 */
#include "TVXGraphicRuler.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QResizeEvent>

using quillow::RulerTick;
using quillow::TickKind;

// Must not paint from here: the ruler builds its Steps before its later fields, such as the kind
// and the bitmap, are initialised.
TLineStep::TLineStep(TVXGraphicRuler* ruler, int offset, int length)
    : ruler_(ruler), offset_(offset), length_(length)
{
}

void TLineStep::SetOffset(int offset)
{
    offset_ = offset;
    Changed();
}

void TLineStep::SetLength(int length)
{
    length_ = length;
    Changed();
}

void TLineStep::SetColor(const QColor& color)
{
    color_ = color;
    Changed();
}

void TLineStep::Changed()
{
    ruler_->LogicalPaint();
}

TVXGraphicRuler::TVXGraphicRuler(QWidget* parent) : QWidget(parent)
{
    // The bitmap covers the whole client area: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Sized in pixels because NumberPos reads the height back through pixelSize().
    numFont_.setPixelSize(9);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(designSize_);
    LogicalPaint();
}

QSize TVXGraphicRuler::sizeHint() const
{
    return designSize_;
}

template <class T>
void TVXGraphicRuler::SetAndRepaint(T& field, const T& value)
{
    field = value;
    LogicalPaint();
}

void TVXGraphicRuler::SetKind(TRulerKind kind)
{
    if (kind == kind_ || kind < rkLeft || kind > rkBottom)
        return;
    // Taken before kind_ changes, since Horizontal() reads kind_.
    const bool wasHorizontal = Horizontal();
    kind_ = kind;
    // Turning the ruler swaps its preferred size, size policy and current size together, so 257 by
    // 21 becomes 21 by 257. A change from top to bottom or from left to right needs only the
    // repaint.
    if (wasHorizontal != Horizontal()) {
        designSize_.transpose();
        setSizePolicy(sizePolicy().transposed());
        resize(size().transposed());
        updateGeometry();
    }
    LogicalPaint();
}

void TVXGraphicRuler::SetStartPos(double value) { SetAndRepaint(startPos_, value); }
void TVXGraphicRuler::SetScaleFactor(double value) { SetAndRepaint(scaleFactor_, value); }
void TVXGraphicRuler::SetMeasureFactor(double value) { SetAndRepaint(measureFactor_, value); }
void TVXGraphicRuler::SetMeasureText(const QString& text) { SetAndRepaint(measureText_, text); }
void TVXGraphicRuler::SetMeasureVisible(bool visible) { SetAndRepaint(measureVisible_, visible); }
void TVXGraphicRuler::SetMinPixelsPerBigStep(int pixels) { SetAndRepaint(minPixelsPerBigStep_, pixels); }
void TVXGraphicRuler::SetIdentStart(int pixels) { SetAndRepaint(identStart_, pixels); }
void TVXGraphicRuler::SetIdentEnd(int pixels) { SetAndRepaint(identEnd_, pixels); }
void TVXGraphicRuler::SetOpposite(bool opposite) { SetAndRepaint(opposite_, opposite); }
void TVXGraphicRuler::SetColorTo(const QColor& color) { SetAndRepaint(colorTo_, color); }

void TVXGraphicRuler::SetMeasure(TRulerMeasure measure)
{
    measure_ = measure;
    SetAndRepaint(measureFactor_, quillow::MeasureFactorOf(measure, measureFactor_));
}

void TVXGraphicRuler::SetColor(const QColor& color)
{
    color_ = color;
    if (isVisible() && parentWidget())
        LogicalPaint();
}

void TVXGraphicRuler::SetNumFont(const QFont& font, const QColor& color)
{
    // Stored directly so that font and colour together cost one logical paint.
    numFont_ = font;
    SetAndRepaint(numFontColor_, color);
}

double TVXGraphicRuler::getTotalMeasureFactor() const
{
    return quillow::TotalMeasureFactor(scaleFactor_, measureFactor_, logicalDpiX());
}

// Built from the current fields at each call, so a conversion right after a setter already uses
// the new value.
quillow::RulerScale TVXGraphicRuler::Scale() const
{
    return {startPos_, getTotalMeasureFactor(), identStart_, opposite_};
}

double TVXGraphicRuler::PixelToFormat(int pixels) const { return Scale().PixelToFormat(pixels); }
int TVXGraphicRuler::FormatToScreen(double value) const { return Scale().FormatToScreen(value); }
double TVXGraphicRuler::ScreenToFormat(int pixel) const { return Scale().ScreenToFormat(pixel); }

// The colour `step` steps of `steps` from `from` towards `to`, each channel
// rounded; a single line keeps `from`.
static QColor GradientStep(const QColor& from, const QColor& to, int step, int steps)
{
    if (steps <= 0)
        return from;
    auto channel = [&](int a, int b) {
        // On a ruler 21 pixels high the steps number 20: a channel going from 222 to 137 is 179.5
        // at step 10, rounded to 180.
        return int(std::lround(a + double(b - a) / steps * step));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

void TVXGraphicRuler::LogicalPaint()
{
    RenderBitmap();
    update();
}

void TVXGraphicRuler::RenderBitmap()
{
    // The image is reused while the size stays the same. It needs no clearing, because the
    // gradient covers every pixel.
    if (bitmap_.size() != size())
        bitmap_ = QImage(size(), QImage::Format_RGB32);
    if (!bitmap_.isNull()) {
        QPainter painter(&bitmap_);
        DrawGradient(painter);
        DrawScale(painter, Horizontal() ? width() - 10 : height() - 10);
        if (measureVisible_)
            DrawMeasureText(painter);
        // Painted last so that it covers ticks and numbers reaching into the first identStart_
        // pixels.
        if (identStart_ > 0)
            DrawIdentCorner(painter);
    }
    // The painter is already gone, so the handler sees a finished bitmap. A handler that calls a
    // repainting setter unconditionally would come back here without end.
    if (OnPaintLogical)
        OnPaintLogical(this);
}

void TVXGraphicRuler::DrawGradient(QPainter& painter)
{
    const int lines = Horizontal() ? height() : width();
    for (int i = 0; i < lines; ++i) {
        // Dividing by one less than the number of lines gives the last line exactly colorTo_.
        painter.setPen(GradientStep(color_, colorTo_, i, lines - 1));
        if (Horizontal())
            painter.drawLine(0, i, width() - 1, i);
        else
            painter.drawLine(i, 0, i, height() - 1);
    }
}

// Top and left rulers measure ticks back from their bottom or right edge, the other two from zero.
// For a height of 21, offset 2 and length 7, a top ruler gives 12 to 19 and a bottom ruler 2 to 9,
// the end excluded.
std::pair<int, int> TVXGraphicRuler::TickSpan(const TLineStep& step) const
{
    switch (kind_) {
    case rkTop: return {height() - step.Offset() - step.Length(), height() - step.Offset()};
    case rkLeft: return {width() - step.Offset() - step.Length(), width() - step.Offset()};
    case rkBottom:
    case rkRight: break;
    }
    return {step.Offset(), step.Offset() + step.Length()};
}

// Puts the numbers on the side away from the ticks. A bottom ruler 21 pixels high with a 9-pixel
// font starts them at 21 - 9 - 3 = 9, just past its large ticks.
int TVXGraphicRuler::NumberPos() const
{
    const int fontHeight = std::abs(numFont_.pixelSize());
    switch (kind_) {
    case rkBottom: return height() - fontHeight - 3;
    case rkRight: return width() - fontHeight - 3;
    case rkTop:
    case rkLeft: break;
    }
    return 1;
}

void TVXGraphicRuler::DrawScale(QPainter& painter, int endPosition)
{
    // Set before the loop because the label widths below are measured with the painter's current
    // font.
    painter.setFont(numFont_);
    // A number that would run into the unit's name at the ruler's end is left
    // out: the name is longer in some languages ("дюйм") than in English.
    const int measureStart = measureVisible_ ? (Horizontal() ? width() : height()) - MeasureTextWidth() - 5 : INT_MAX;
    for (const RulerTick& tick : quillow::ScaleTicks(Scale(), minPixelsPerBigStep_, endPosition,
                                                     Horizontal())) {
        const TLineStep& step = tick.kind == TickKind::Large    ? Steps.LargeStep
                                : tick.kind == TickKind::Middle ? Steps.MiddleStep
                                                                : Steps.SmallStep;
        DrawTick(painter, step, tick.pixel);
        // Horizontal numbers start just left of their tick, vertical ones end just below it.
        const int numberEnd = Horizontal() ? tick.pixel - 5 + painter.fontMetrics().horizontalAdvance(tick.label)
                                           : tick.pixel + 5;
        // With the name hidden the limit is INT_MAX and does not bind. At width 257 with a name 14
        // pixels wide it is 238, so a number ending at 237 is drawn and one ending at 238 is
        // dropped; its tick stays either way.
        if (!tick.label.isEmpty() && numberEnd < measureStart)
            DrawNumber(painter, tick.pixel, tick.label);
    }
}

void TVXGraphicRuler::DrawTick(QPainter& painter, const TLineStep& step, int pixel)
{
    // drawLine includes both end points, so a length of zero would still leave a mark.
    if (step.Length() <= 0)
        return;
    // The end point is not part of the tick.
    const auto [from, to] = TickSpan(step);
    painter.setPen(step.Color());
    if (Horizontal())
        painter.drawLine(pixel, from, pixel, to - 1);
    else
        painter.drawLine(from, pixel, to - 1, pixel);
}

void TVXGraphicRuler::DrawNumber(QPainter& painter, int pixel, const QString& text)
{
    painter.setPen(numFontColor_);
    // The box is far larger than a number, so only its top left corner decides where the text
    // goes.
    constexpr int kRoom = 1000;
    if (Horizontal()) {
        painter.drawText(QRect(pixel - 5, NumberPos(), kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop,
                         text);
        return;
    }
    // Vertical numbers run upwards from just below their tick.
    painter.save();
    // After the quarter turn the text's x axis points up the screen. For a tick at 100 the text
    // starts at 105 and runs upwards, which is why DrawScale takes pixel + 5 as its end.
    painter.translate(NumberPos(), pixel + 5);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

// Shared by measuring and drawing, so the room DrawScale keeps free matches the name as drawn. It
// derives from the widget's font, not from numFont_.
QFont TVXGraphicRuler::MeasureFont() const
{
    QFont measureFont = font();
    measureFont.setStyleStrategy(QFont::PreferAntialias);
    return measureFont;
}

int TVXGraphicRuler::MeasureTextWidth() const
{
    return QFontMetrics(MeasureFont()).horizontalAdvance(measureText_);
}

void TVXGraphicRuler::DrawMeasureText(QPainter& painter)
{
    painter.setFont(MeasureFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const int textWidth = MeasureTextWidth();
    constexpr int kRoom = 1000;
    if (Horizontal()) {
        // Starts two pixels beyond the limit DrawScale sets for the numbers.
        painter.drawText(QRect(width() - textWidth - 3, -1, kRoom, kRoom),
                         Qt::AlignLeft | Qt::AlignTop, measureText_);
        return;
    }
    painter.save();
    painter.translate(1, height() - 3);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop, measureText_);
    painter.restore();
}

void TVXGraphicRuler::DrawIdentCorner(QPainter& painter)
{
    // A mitred gradient: columns up to the diagonal, then rows beyond it.
    const int right = identStart_;
    const int bottom = height();
    // With identStart_ 20 and height 21, column 5 covers rows 5 to 20 and row 5 covers columns 5
    // to 19. Both use the same step, so the two halves meet on the diagonal in one colour.
    for (int x = 0; x < right; ++x) {
        painter.setPen(GradientStep(color_, colorTo_, x, right));
        painter.drawLine(x, x, x, bottom - 1);
    }
    for (int y = 0; y < bottom; ++y) {
        painter.setPen(GradientStep(color_, colorTo_, y, right));
        if (y < right)
            painter.drawLine(y, y, right - 1, y);
    }
}

void TVXGraphicRuler::DrawScreenBitmap(QPainter& painter)
{
    // The fresh copy removes the previous mark and range, so moving them needs no erasing.
    painter.drawImage(0, 0, bitmap_);
    if (Track.Visible) {
        painter.save();
        painter.setCompositionMode(Track.PenMode);
        painter.setPen(Track.Pen);
        // With identStart_ 20, position 40 lies at pixel 60.
        const int along = Track.Position + identStart_;
        const int from = Track.BorderOffset;
        const int to = Track.BorderOffset + Track.TrackLen;
        if (Horizontal())
            painter.drawLine(along, from, along, to);
        else
            painter.drawLine(from, along, to, along);
        painter.restore();
    }
    // Drawn after the track mark, so where they cross the range's pen mode combines with the
    // mark's pixels.
    if (Range.Enabled) {
        painter.save();
        painter.setCompositionMode(Range.PenMode);
        painter.setPen(Range.Pen);
        const int end = Range.ToTrack ? Track.Position : Range.PosEnd;
        for (int across : {13, 14}) {
            if (Horizontal())
                painter.drawLine(Range.PosStart, across, end, across);
            else
                painter.drawLine(across, Range.PosStart, across, end);
        }
        painter.restore();
    }
}

// Calls RenderBitmap rather than LogicalPaint, whose update() would request another repaint from
// within this one.
void TVXGraphicRuler::paintEvent(QPaintEvent*)
{
    // A hidden ruler is resized without a resize event.
    if (bitmap_.size() != size())
        RenderBitmap();
    QPainter painter(this);
    DrawScreenBitmap(painter);
}

void TVXGraphicRuler::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Tick count and the place of the unit's name depend on the size, so the bitmap is rendered
    // anew, not stretched.
    LogicalPaint();
}
