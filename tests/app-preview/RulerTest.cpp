/*
 * Drives a ruler widget through its setters and checks the result in values and in single pixels.
 * Pixels come from two pictures: Bitmap() holds the drawn scale and background, while grab()
 * paints the widget as on screen, with the track mark and range on top. Tests of those overlays
 * compare the two. The fixture makes sure the application exists, because a widget cannot be built
 * without one.
 */
#include "widgets/TVXGraphicRuler.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PreviewTestSupport.h"

namespace {

// Columns of a horizontal ruler's bitmap whose pixel at row y has the colour.
std::vector<int> ColumnsWithColour(const QImage& image, int y, const QColor& colour)
{
    // The colour must match exactly, so callers give the ticks pure colours that the background
    // gradient does not contain. Columns come out in ascending order, and y has to lie inside the
    // image.
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour)
            columns.push_back(x);
    return columns;
}

class RulerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(RulerTest, DefaultsAfterConstruction)
{
    TVXGraphicRuler ruler;
    EXPECT_EQ(ruler.Kind(), rkTop);
    EXPECT_EQ(ruler.StartPos(), 0.0);
    EXPECT_EQ(ruler.ScaleFactor(), 5.0);
    EXPECT_EQ(ruler.MeasureFactor(), 2.54);
    EXPECT_EQ(ruler.Measure(), rmCm);
    EXPECT_EQ(ruler.MeasureText(), "cm");
    EXPECT_TRUE(ruler.MeasureVisible());
    EXPECT_EQ(ruler.MinPixelsPerBigStep(), 50);
    EXPECT_EQ(ruler.IdentStart(), 0);
    EXPECT_FALSE(ruler.Opposite());
    EXPECT_EQ(ruler.Color(), QColor(222, 222, 255));
    EXPECT_EQ(ruler.ColorTo(), QColor(137, 183, 245));
    EXPECT_EQ(ruler.NumFontColor(), QColor(60, 100, 200));
    EXPECT_EQ(ruler.size(), QSize(257, 21));
    EXPECT_EQ(ruler.Steps.LargeStep.Offset(), 2);
    EXPECT_EQ(ruler.Steps.LargeStep.Length(), 7);
    EXPECT_EQ(ruler.Steps.MiddleStep.Offset(), 3);
    EXPECT_EQ(ruler.Steps.MiddleStep.Length(), 4);
    EXPECT_EQ(ruler.Steps.SmallStep.Offset(), 4);
    EXPECT_EQ(ruler.Steps.SmallStep.Length(), 1);
    EXPECT_TRUE(ruler.Track.Visible);
    EXPECT_EQ(ruler.Track.TrackLen, 21);
    EXPECT_FALSE(ruler.Range.Enabled);
}

// The text stays "cm" whatever the measure, so a caller that wants another unit shown has to set
// it separately.
TEST_F(RulerTest, MeasureChoosesTheFactorButNotTheText)
{
    TVXGraphicRuler ruler;
    const std::pair<TRulerMeasure, double> cases[] = {
        {rmMm, 25.4}, {rmInch, 1.0}, {rmPixel, 0.0}, {rmDm, 0.254}, {rmCustom, 0.254},
    };
    // One ruler runs through all cases, so each starts from the factor the last one left. rmCustom
    // expects the same 0.254 that rmDm has just set, which ties it to its place in the table.
    for (const auto& [measure, factor] : cases) {
        ruler.SetMeasure(measure);
        EXPECT_EQ(ruler.MeasureFactor(), factor) << measure;
    }
    EXPECT_EQ(ruler.MeasureText(), "cm");
    // Pixels: the scale factor alone converts.
    ruler.SetMeasure(rmPixel);
    // StartPos is still 0, so 10 pixels at scale 2 give 10 * 2 = 20.
    ruler.SetScaleFactor(2);
    EXPECT_DOUBLE_EQ(ruler.PixelToFormat(10), 20);
}

// Top and bottom are both horizontal and keep 257 x 21. Going to left swaps it to 21 x 257, and
// left to right must not swap it back.
TEST_F(RulerTest, KindSwapsTheSizeOnlyWhenTheOrientationChanges)
{
    TVXGraphicRuler ruler;
    ruler.SetKind(rkBottom);
    EXPECT_EQ(ruler.size(), QSize(257, 21));
    ruler.SetKind(rkLeft);
    EXPECT_EQ(ruler.size(), QSize(21, 257));
    EXPECT_EQ(ruler.Bitmap().size(), QSize(21, 257));
    ruler.SetKind(rkRight);
    EXPECT_EQ(ruler.size(), QSize(21, 257));
    // A value outside the enum is ignored, so the ruler stays at rkRight.
    ruler.SetKind(TRulerKind(9));
    EXPECT_EQ(ruler.Kind(), rkRight);
}

// With text and ticks off, the bitmap holds the gradient alone. The halfway colour is worked out
// per channel: (222 + 137) / 2 = 179.5 gives 180, (222 + 183) / 2 = 202.5 gives 203, and (255 +
// 245) / 2 = 250.
TEST_F(RulerTest, GradientRunsFromColorToColorTo)
{
    TVXGraphicRuler ruler;
    ruler.SetMeasureVisible(false);
    ruler.SetMinPixelsPerBigStep(-1);  // no ticks
    const QImage& image = ruler.Bitmap();
    EXPECT_EQ(image.pixelColor(100, 0), QColor(222, 222, 255));
    EXPECT_EQ(image.pixelColor(100, 20), QColor(137, 183, 245));
    // Row 10 of 20 steps: halfway, rounded.
    EXPECT_EQ(image.pixelColor(100, 10), QColor(180, 203, 250));
    // On a vertical ruler the gradient runs across the width, so column 0 has the first colour and
    // column 20 the last.
    ruler.SetKind(rkLeft);
    EXPECT_EQ(ruler.Bitmap().pixelColor(0, 100), QColor(222, 222, 255));
    EXPECT_EQ(ruler.Bitmap().pixelColor(20, 100), QColor(137, 183, 245));
}

// With inches and scale 1, one unit covers logicalDpiX() pixels. At 96 dpi, for example, the major
// ticks are expected at columns 96, 192, 288 and 384 of the 400, with none at 0.
TEST_F(RulerTest, MajorTicksAtEveryInch)
{
    TVXGraphicRuler ruler;
    ruler.resize(400, 21);
    ruler.SetMeasure(rmInch);
    ruler.SetScaleFactor(1);
    ruler.SetMinPixelsPerBigStep(25);
    ruler.SetMeasureVisible(false);
    ruler.Steps.LargeStep.SetColor(QColor(255, 0, 0));
    ruler.Steps.MiddleStep.SetColor(QColor(0, 255, 0));
    const int ppi = ruler.logicalDpiX();
    // The major tick spans rows 12..18 of a 21-pixel ruler (offset 2, length 7).
    const std::vector<int> majors = ColumnsWithColour(ruler.Bitmap(), 15, QColor(255, 0, 0));
    std::vector<int> expected;
    for (int inch = 1; inch * ppi <= 390; ++inch)
        expected.push_back(inch * ppi);
    EXPECT_EQ(majors, expected);
    // Rows 11 and 19 lie just outside the tick's span, so these two lines pin its offset and
    // length.
    EXPECT_NE(ruler.Bitmap().pixelColor(ppi, 11), QColor(255, 0, 0));
    EXPECT_NE(ruler.Bitmap().pixelColor(ppi, 19), QColor(255, 0, 0));
    // Middle ticks halfway between.
    const std::vector<int> middles = ColumnsWithColour(ruler.Bitmap(), 16, QColor(0, 255, 0));
    // Stops here when no tick was found, because front() on an empty vector is undefined.
    ASSERT_FALSE(middles.empty());
    // The tolerance of one pixel leaves room for rounding when the dpi is odd.
    EXPECT_NEAR(middles.front(), ppi / 2, 1);
}

// Zero, negative, huge and non-finite values can give a tick step that never reaches the end of
// the ruler. Getting through each case at all is therefore part of the check.
TEST_F(RulerTest, DegenerateScalesPaintAndReturn)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double scaleFactor, startPos, measureFactor;
        int minPixels;
    };
    const Case cases[] = {
        {0, 0, 1, 25},    {-1, 0, 1, 25},   {nan, 0, 1, 25},  {inf, 0, 1, 25},
        {1, 0, 1, 0},     {1, 0, 1, -50},   {1, nan, 1, 25},  {1, 1e300, 1, 25},
        {1, -inf, 1, 25}, {1, 0, -2.54, 25}, {1e-300, 0, 1, 25}, {1e300, 0, 0, 25},
    };
    for (const Case& c : cases) {
        TVXGraphicRuler ruler;
        int logicalPaints = 0;
        ruler.OnPaintLogical = [&](TVXGraphicRuler*) { ++logicalPaints; };
        ruler.SetMeasureFactor(c.measureFactor);
        ruler.SetStartPos(c.startPos);
        ruler.SetMinPixelsPerBigStep(c.minPixels);
        ruler.SetScaleFactor(c.scaleFactor);
        for (int kind : {rkLeft, rkTop}) {
            ruler.SetKind(TRulerKind(kind));
            EXPECT_FALSE(ruler.grab().isNull());
        }
        // Six is the number of setter calls made since the hook was installed: four for the values
        // and two for the kind.
        EXPECT_GE(logicalPaints, 6) << c.scaleFactor << " " << c.startPos;
    }
    // A ruler squeezed to nothing.
    TVXGraphicRuler ruler;
    // An empty widget has a null bitmap, and growing it to 1 x 1 must bring a real one back.
    ruler.resize(0, 0);
    ruler.grab();
    EXPECT_TRUE(ruler.Bitmap().isNull());
    ruler.resize(1, 1);
    ruler.grab();
    EXPECT_EQ(ruler.Bitmap().size(), QSize(1, 1));
}

// Position 50 plus IdentStart 21 puts the mark at column 71. Column 72 must stay as it was, so the
// mark is one pixel wide on that side.
TEST_F(RulerTest, TrackMarkInvertsOnlyOnScreen)
{
    TVXGraphicRuler ruler;
    ruler.SetMeasureVisible(false);
    ruler.SetMinPixelsPerBigStep(-1);
    ruler.SetIdentStart(21);
    ruler.Track.Position = 50;
    const QImage bitmap = ruler.Bitmap();
    // RGB32 has no alpha, so the grabbed pixels compare as plain opaque colours.
    const QImage screen = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The mark sits at Position + IdentStart and inverts what is below it.
    const QColor under = bitmap.pixelColor(71, 10);
    EXPECT_EQ(screen.pixelColor(71, 10),
              QColor(255 - under.red(), 255 - under.green(), 255 - under.blue()));
    EXPECT_EQ(screen.pixelColor(72, 10), bitmap.pixelColor(72, 10));
    ruler.Track.Visible = false;
    EXPECT_EQ(ruler.grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(71, 10),
              under);
}

// The range covers columns 10 to 40, both included, although IdentStart is 21; with the shift it
// would cover 31 to 61. Columns 9 and 41 and row 12 show where it ends.
TEST_F(RulerTest, RangeToTrackIsNotShiftedByIdent)
{
    TVXGraphicRuler ruler;
    ruler.SetMeasureVisible(false);
    ruler.SetMinPixelsPerBigStep(-1);
    ruler.SetIdentStart(21);
    // With the mark hidden, only the range can make the screen differ from the bitmap.
    ruler.Track.Visible = false;
    ruler.Range.Enabled = true;
    ruler.Range.ToTrack = true;
    ruler.Range.PosStart = 10;
    ruler.Track.Position = 40;
    const QImage bitmap = ruler.Bitmap();
    const QImage screen = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y : {13, 14}) {
        EXPECT_NE(screen.pixelColor(10, y), bitmap.pixelColor(10, y));
        EXPECT_NE(screen.pixelColor(40, y), bitmap.pixelColor(40, y));
        EXPECT_EQ(screen.pixelColor(41, y), bitmap.pixelColor(41, y));
        EXPECT_EQ(screen.pixelColor(9, y), bitmap.pixelColor(9, y));
    }
    EXPECT_EQ(screen.pixelColor(20, 12), bitmap.pixelColor(20, 12));
}

}  // namespace
