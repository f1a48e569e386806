#pragma once
// A ruler along one edge of a view: a colour gradient, major, middle and
// minor ticks, numbers at the major ticks, the unit's name, a movable track
// mark and a highlighted range. The scale is drawn once per change into an
// off-screen bitmap; repaints only copy it and draw the track and range.
#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "core/preview/RulerScale.h"

class TVXGraphicRuler;

// One kind of tick: its distance from the ruler's edge, its length and colour.
class TLineStep {
public:
    TLineStep(TVXGraphicRuler* ruler, int offset, int length);
    int Offset() const { return offset_; }
    int Length() const { return length_; }
    QColor Color() const { return color_; }
    void SetOffset(int offset);
    void SetLength(int length);
    void SetColor(const QColor& color);

private:
    void Changed();
    TVXGraphicRuler* ruler_;
    int offset_;
    int length_;
    QColor color_{60, 100, 200};
};

struct TRulerSteps {
    explicit TRulerSteps(TVXGraphicRuler* ruler)
        : LargeStep(ruler, 2, 7), MiddleStep(ruler, 3, 4), SmallStep(ruler, 4, 1) {}
    TLineStep LargeStep;
    TLineStep MiddleStep;
    TLineStep SmallStep;
};

// The track mark. Whoever moves it repaints the ruler (update()); no
// logical paint is needed.
struct TRulerTrack {
    QPen Pen{Qt::black};
    QPainter::CompositionMode PenMode = QPainter::RasterOp_NotSourceXorDestination;
    bool Visible = true;
    int Position = 0;  // pixels from IdentStart
    int Min = 0;       // stored only
    int Max = 0;       // stored only
    int BorderOffset = 1;
    int TrackLen = 21;
};

// The highlighted range, drawn as two lines across positions 13 and 14.
struct TRulerRange {
    QPen Pen{QColor(60, 100, 200)};
    QPainter::CompositionMode PenMode = QPainter::RasterOp_NotSourceXorDestination;
    bool Enabled = false;
    int PosStart = 0;
    int PosEnd = 0;
    bool ToTrack = false;  // the range ends at the track mark
};

class TVXGraphicRuler : public QWidget {
    Q_OBJECT
public:
    explicit TVXGraphicRuler(QWidget* parent = nullptr);

    TRulerKind Kind() const { return kind_; }
    double StartPos() const { return startPos_; }
    double ScaleFactor() const { return scaleFactor_; }
    double MeasureFactor() const { return measureFactor_; }
    TRulerMeasure Measure() const { return measure_; }
    QString MeasureText() const { return measureText_; }
    bool MeasureVisible() const { return measureVisible_; }
    int MinPixelsPerBigStep() const { return minPixelsPerBigStep_; }
    int IdentStart() const { return identStart_; }
    int IdentEnd() const { return identEnd_; }
    bool Opposite() const { return opposite_; }
    QColor Color() const { return color_; }
    QColor ColorTo() const { return colorTo_; }
    QFont NumFont() const { return numFont_; }
    QColor NumFontColor() const { return numFontColor_; }

    // A value outside the four kinds is ignored.
    void SetKind(TRulerKind kind);
    void SetStartPos(double value);
    void SetScaleFactor(double value);
    void SetMeasureFactor(double value);
    // Chooses MeasureFactor; MeasureText stays as it is.
    void SetMeasure(TRulerMeasure measure);
    void SetMeasureText(const QString& text);
    void SetMeasureVisible(bool visible);
    void SetMinPixelsPerBigStep(int pixels);
    void SetIdentStart(int pixels);
    void SetIdentEnd(int pixels);
    void SetOpposite(bool opposite);
    void SetColor(const QColor& color);
    void SetColorTo(const QColor& color);
    void SetNumFont(const QFont& font, const QColor& color);

    TRulerTrack Track;
    TRulerRange Range;
    TRulerSteps Steps{this};
    // Called after each logical paint, before the copy to the screen.
    std::function<void(TVXGraphicRuler*)> OnPaintLogical;

    // Ruler units per screen pixel.
    double getTotalMeasureFactor() const;
    double PixelToFormat(int pixels) const;
    int FormatToScreen(double value) const;
    double ScreenToFormat(int pixel) const;

    // Renders the whole ruler into the off-screen bitmap and shows it.
    void LogicalPaint();
    // The off-screen bitmap as the last logical paint left it.
    const QImage& Bitmap() const { return bitmap_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class T>
    void SetAndRepaint(T& field, const T& value);
    bool Horizontal() const { return quillow::IsHorizontalKind(kind_); }
    quillow::RulerScale Scale() const;
    void RenderBitmap();
    void DrawGradient(QPainter& painter);
    void DrawScale(QPainter& painter, int endPosition);
    void DrawTick(QPainter& painter, const TLineStep& step, int pixel);
    void DrawNumber(QPainter& painter, int pixel, const QString& text);
    void DrawMeasureText(QPainter& painter);
    QFont MeasureFont() const;
    int MeasureTextWidth() const;
    void DrawIdentCorner(QPainter& painter);
    void DrawScreenBitmap(QPainter& painter);
    // The span across the ruler of one tick kind.
    std::pair<int, int> TickSpan(const TLineStep& step) const;
    int NumberPos() const;

    TRulerKind kind_ = rkTop;
    double startPos_ = 0.0;
    double scaleFactor_ = 5.0;
    double measureFactor_ = 2.54;
    TRulerMeasure measure_ = rmCm;
    QString measureText_ = QStringLiteral("cm");
    bool measureVisible_ = true;
    int minPixelsPerBigStep_ = 50;
    int identStart_ = 0;
    int identEnd_ = 0;
    bool opposite_ = false;
    QColor color_{222, 222, 255};
    QColor colorTo_{137, 183, 245};
    QFont numFont_;
    QColor numFontColor_{60, 100, 200};
    QSize designSize_{257, 21};
    QImage bitmap_;
};
