// The preview pane of the main window with real scanners: SANE's test device
// and the project's scripted device.
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "application/Forms.h"
#include "PreviewTestSupport.h"
#include "ReferenceImage.h"
#include "widgets/TVXGraphicRuler.h"
#include "main/UnitMain.h"
#include "core/preview/PreviewZoom.h"
#include "core/settings/SettingsKey.h"
#include "scankit/Files.h"
#include "scankit/PageContent.h"
#include "scankit/Settings.h"
#include "scankit/Sources.h"

using quillow::DragState;
using quillow::ScanRect;

namespace {

// Only the beginning of the name; an entry that does not start with it is taken for SANE's test
// device.
constexpr char kScriptedScanner[] = "Quillow Scripted scanner";

// Every test gets forms created in SetUp and destroyed in TearDown, reached through the global
// frm_Main. Pointers to its widgets must not be kept beyond the test.
class MainWindowPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        // The tests compare English texts such as "Ready", so the language is set before the forms
        // are created.
        SettingsKey().SetString(QStringLiteral("Lang"), QStringLiteral("English"));
        CreateForms({});
        // The fitted scale and the reference picture both depend on the window's size, so it is
        // fixed here.
        frm_Main->resize(970, 660);
        frm_Main->show();
        // qWait runs the event loop, which lets the window get on with its start until it has set
        // a status text.
        while (frm_Main->StatusText.isEmpty())
            QTest::qWait(5);
        QTest::qWait(20);
    }

    void TearDown() override
    {
        // Closing needs the form, so it comes before DestroyForms.
        frm_Main->close();
        DestroyForms();
    }

    // Chooses a scanner the way the user does.
    void ChooseSource(const QString& startingWith)
    {
        QComboBox* sources = frm_Main->cmb_Sources;
        for (int i = 0; i < sources->count(); ++i) {
            if (sources->itemText(i).startsWith(startingWith)) {
                sources->setCurrentIndex(i);
                // Setting the index from code does not send Qt's activated signal, which marks a
                // user's choice, so the handler is called directly.
                frm_Main->cmb_SourcesChange();
                return;
            }
        }
        // FAIL leaves only this helper: the test is marked as failed but runs on with the source
        // it had.
        FAIL() << "no scanner " << startingWith.toStdString();
    }

    QString TestDeviceName() const
    {
        for (int i = 0; i < frm_Main->cmb_Sources->count(); ++i)
            if (!frm_Main->cmb_Sources->itemText(i).startsWith(kScriptedScanner))
                return frm_Main->cmb_Sources->itemText(i);
        return {};
    }

    QSize Bitmap() const { return frm_Main->PreviewBitmap().size(); }

    // The view pixel of a bitmap point.
    QPoint ViewPoint(double x, double y) const
    {
        // Scene units are bitmap pixels, and the mapping includes zoom and scrolling, so a point
        // must be worked out anew after either changes. The result is in whole view pixels, which
        // is why the drag tests allow an error of about 1 / scale.
        return frm_Main->I32_Preview->mapFromScene(QPointF(x, y));
    }

    // Both points are in viewport pixels. The drag is a press, a move to halfway, a move to the
    // end and a release, all with the same modifier keys.
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* viewport = frm_Main->I32_Preview->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
        // Moves with the button and keys held, as a real drag sends them.
        for (const QPoint& p : {(from + to) / 2, to}) {
            // For a move Qt expects NoButton as the button that caused the event and the held
            // button in the separate set of buttons.
            QMouseEvent move(QEvent::MouseMove, QPointF(p), viewport->mapToGlobal(QPointF(p)),
                             Qt::NoButton, Qt::LeftButton, modifiers);
            // sendEvent delivers the event before it returns, so the event can live on the stack.
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
    }
};

TEST_F(MainWindowPreviewTest, SourceCapabilitiesSetBarsResolutionAndBitmap)
{
    // Both devices are needed: one that offers brightness and one that does not.
    ASSERT_GE(frm_Main->cmb_Sources->count(), 2);
    frm_Main->PreviewResolution = 120;  // the scripted scanner offers 75, 100, 150, 300, 600
    ChooseSource(kScriptedScanner);
    // 100 is 20 away from the wanted 120 and 150 is 30 away. The wish has to be set before
    // ChooseSource, which turns it into PreviewDpi.
    EXPECT_EQ(frm_Main->PreviewDpi, 100);
    EXPECT_TRUE(frm_Main->Support.CanSetResolution);
    EXPECT_TRUE(frm_Main->Support.CanSetBrightness);
    EXPECT_TRUE(frm_Main->Support.CanSetContrast);
    EXPECT_TRUE(frm_Main->Support.CanSetThreshold);
    EXPECT_TRUE(frm_Main->Support.CanDuplex);
    EXPECT_TRUE(frm_Main->Support.SourceHasFeeder);
    EXPECT_FALSE(frm_Main->Support.FeederAssumed);
    // 215.9 x 297 mm at 100 dpi, rounded.
    EXPECT_EQ(Bitmap(), QSize(850, 1169));
    // Until a preview is scanned the bitmap is a blank white page of the bed's size.
    EXPECT_EQ(frm_Main->PreviewBitmap().pixelColor(10, 10), QColor(Qt::white));
    // -100..100 by 1: the ticks grow to every 10.
    EXPECT_EQ(frm_Main->TrackBar1->minimum(), -100);
    EXPECT_EQ(frm_Main->TrackBar1->tickInterval(), 10);
    EXPECT_EQ(frm_Main->TrackBar3->maximum(), 255);
    EXPECT_EQ(frm_Main->TrackBar3->tickInterval(), 100);
    EXPECT_EQ(frm_Main->TrackBar3->value(), 128);
    EXPECT_EQ(frm_Main->edt_ThresholdValue->text(), "128");
    // The new scan area is the whole bitmap, read out in inches.
    EXPECT_EQ(frm_Main->ScanArea(), (ScanRect{0, 0, 850, 1169}));
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "8.5 x 11.69 in");

    // SANE's test device has no brightness: the bar keeps its range.
    frm_Main->TrackBar1->setRange(-7, 7);
    ChooseSource(TestDeviceName());
    EXPECT_FALSE(frm_Main->Support.CanSetBrightness);
    EXPECT_FALSE(frm_Main->Support.CanDuplex);
    // The -7 came from the test itself, so finding it again shows that the change of source left
    // the bar alone.
    EXPECT_EQ(frm_Main->TrackBar1->minimum(), -7);
}

TEST_F(MainWindowPreviewTest, FullPageRegionOnlyWhenThePaperIsReset)
{
    ChooseSource(kScriptedScanner);
    ASSERT_TRUE(scankit::OpenSource(frm_Main->cmb_Sources->currentText().toStdString()));
    double left = 0, top = 0, right = 0, bottom = 0;
    // Both rounds start from the same region, 1, 1, 2, 3 in inches, which differs from the full
    // page on every side checked. Without the reset it must come back unchanged.
    for (bool reset : {false, true}) {
        scankit::SetRegion(1, 1, 2, 3);
        frm_Main->OverrideResetPaper = reset;
        frm_Main->SetFullPageRegion();
        ASSERT_TRUE(scankit::GetRegion(left, top, right, bottom));
        EXPECT_NEAR(left, reset ? 0 : 1, 0.01) << reset;
        EXPECT_NEAR(right, reset ? 8.5 : 2, 0.01) << reset;
        EXPECT_NEAR(bottom, reset ? 297 / 25.4 : 3, 0.01) << reset;
    }
    // The test opened this source itself, apart from the window's own choice, and so closes it.
    scankit::CloseSource();
}

TEST_F(MainWindowPreviewTest, ModeShowsThresholdOrBrightnessAndContrast)
{
    // Mode 0 shows the threshold controls and mode 1 those for brightness and contrast. isVisible
    // is true only when the parents are shown too, so these checks rely on the window shown in
    // SetUp.
    frm_Main->cmb_Mode->setCurrentIndex(0);
    frm_Main->cmb_ModeChange();
    EXPECT_TRUE(frm_Main->TrackBar3->isVisible());
    EXPECT_TRUE(frm_Main->Label13->isVisible());
    EXPECT_FALSE(frm_Main->TrackBar1->isVisible());
    EXPECT_FALSE(frm_Main->edt_ContrastValue->isVisible());
    frm_Main->cmb_Mode->setCurrentIndex(1);
    frm_Main->cmb_ModeChange();
    EXPECT_FALSE(frm_Main->TrackBar3->isVisible());
    EXPECT_TRUE(frm_Main->TrackBar1->isVisible());
    EXPECT_TRUE(frm_Main->Label12->isVisible());
}

TEST_F(MainWindowPreviewTest, TypedNumbersMoveTheBarsWithinTheirRange)
{
    // The order of the cases matters: "abc" and "x4" expect the position that the case before them
    // left, since text that is no number must not move the bar.
    const struct {
        QLineEdit* edit;
        QSlider* bar;
        const char* typed;
        int position;
    } cases[] = {
        {frm_Main->edt_ThresholdValue, frm_Main->TrackBar3, "300", 255},
        {frm_Main->edt_ThresholdValue, frm_Main->TrackBar3, "abc", 255},
        {frm_Main->edt_BrightnessValue, frm_Main->TrackBar1, "-40", -40},
        {frm_Main->edt_BrightnessValue, frm_Main->TrackBar1, "x4", -40},
        {frm_Main->edt_ContrastValue, frm_Main->TrackBar2, "-1000", -100},
    };
    for (const auto& c : cases) {
        // The mode decides which edits are shown, so each is made visible before it gets keys.
        c.edit->setVisible(true);
        // The empty text must not move the bar either, or the "abc" case would not find 255.
        c.edit->clear();
        // The keys arrive one by one, so "-40" passes through "-" and "-4"; only the end position
        // is checked. No Enter follows, so typing alone has to move the bar.
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.bar->value(), c.position) << c.typed;
    }
    // A bar moved by the program shows its position in the edit.
    frm_Main->TrackBar2->setValue(33);
    EXPECT_EQ(frm_Main->edt_ContrastValue->text(), "33");
}

TEST_F(MainWindowPreviewTest, PreviewIsShownFittedAtTheResolutionItUsed)
{
    ChooseSource(TestDeviceName());
    const QSize before = Bitmap();
    EXPECT_EQ(frm_Main->PreviewDpi, 100);
    // Changed since the source was opened, and offered by the device.
    frm_Main->PreviewResolution = 150;
    // Without cropping the scan area must be the whole bitmap, as the last check expects.
    frm_Main->AutoCrop = false;
    // No wait follows, so the preview has to be finished when click returns.
    frm_Main->ToolButtonPreview->click();

    EXPECT_EQ(frm_Main->StatusText, "Ready");
    EXPECT_TRUE(frm_Main->ToolButtonPreview->isEnabled());
    // PreviewResolution is the wish, PreviewDpi the resolution the shown bitmap really has; they
    // differ until the next preview.
    EXPECT_EQ(frm_Main->PreviewDpi, 150);
    const QSize bitmap = Bitmap();
    // 150 / 100 = 1.5, with one pixel allowed for rounding.
    EXPECT_NEAR(bitmap.width(), before.width() * 1.5, 1);
    EXPECT_NEAR(bitmap.height(), before.height() * 1.5, 1);
    // The scanned picture, not the white page of the source change.
    const QImage preview = frm_Main->PreviewBitmap();
    EXPECT_NE(preview.pixelColor(bitmap.width() / 2, bitmap.height() / 2), QColor(Qt::white));
    const QString file = qEnvironmentVariable("TEMP") + QStringLiteral("/QuillowPro.bmp");
    // The preview is also left as a file in the TEMP directory, with the same size in pixels.
    EXPECT_EQ(QImage(file).size(), bitmap);

    // Fitted into the view, rulers scaled to inches of the page.
    const QGraphicsView* view = frm_Main->I32_Preview;
    // FitScale gets the size of the whole view and takes off the 17 pixels for the rulers itself.
    const double scale = *quillow::FitScale(view->width(), view->height(), bitmap.width(), bitmap.height());
    EXPECT_DOUBLE_EQ(frm_Main->PreviewScale(), scale);
    EXPECT_DOUBLE_EQ(frm_Main->VXGraphicRuler1->ScaleFactor(),
                     1 / scale * frm_Main->VXGraphicRuler1->logicalDpiX() / 150.0);
    // Fitted and not scrolled, the bitmap's corner lies at the start of the ruler.
    EXPECT_NEAR(frm_Main->VXGraphicRuler1->StartPos(), 0, 1e-9);
    EXPECT_EQ(frm_Main->ScanArea(), (ScanRect{0, 0, float(bitmap.width()), float(bitmap.height())}));
}

TEST_F(MainWindowPreviewTest, AutoCropProposesTheContentAsScanArea)
{
    ChooseSource(TestDeviceName());
    frm_Main->AutoCrop = true;
    frm_Main->ToolButtonPreview->click();
    // The expected area is worked out from the saved preview with the same content search, so the
    // test does not depend on what the device draws.
    const QString file = qEnvironmentVariable("TEMP") + QStringLiteral("/QuillowPro.bmp");
    scankit::DibHandle image = scankit::OpenImageFile(file.toStdString());
    ASSERT_NE(image, nullptr);
    const scankit::ContentRect content = scankit::FindContentRect(image);
    // The rectangle is still read after this, so it must not refer to the image's memory.
    scankit::FreeImage(image);
    ScanRect expected{0, 0, float(Bitmap().width()), float(Bitmap().height())};
    // Four zeros stand for no content found, and then the whole bitmap remains the expected area.
    if (content.width || content.height || content.x || content.y)
        expected = ScanRect{float(content.x), float(content.y), float(content.x + content.width),
                            float(content.y + content.height)};
    EXPECT_EQ(frm_Main->ScanArea(), expected);
}

TEST_F(MainWindowPreviewTest, ScanAreaFollowsTheRubberBand)
{
    ChooseSource(TestDeviceName());
    frm_Main->AutoCrop = false;
    frm_Main->ToolButtonPreview->click();
    const QSize bitmap = Bitmap();
    const double scale = frm_Main->PreviewScale();
    // Unchecked at the start, so that the check after the drag shows that the drag set it.
    EXPECT_FALSE(frm_Main->cb_Size->isChecked());

    // The bottom-right handle dragged in by 100 and 50 screen pixels.
    Drag(ViewPoint(bitmap.width(), bitmap.height()),
         ViewPoint(bitmap.width(), bitmap.height()) - QPoint(100, 50));
    ScanRect area = frm_Main->ScanArea();
    EXPECT_EQ(area.Left, 0);
    EXPECT_EQ(area.Top, 0);
    // 100 screen pixels are 100 / scale bitmap pixels, for example 200 at a scale of 0.5. The
    // tolerance is one screen pixel plus a hundredth.
    EXPECT_NEAR(area.Right, bitmap.width() - 100 / scale, 1 / scale + 0.01);
    EXPECT_NEAR(area.Bottom, bitmap.height() - 50 / scale, 1 / scale + 0.01);
    EXPECT_EQ(frm_Main->sb_Panel2->text(), quillow::ScanAreaSizeText(area, frm_Main->PreviewDpi, 1));
    // A drag of the user's own makes the size "Custom" and in use.
    EXPECT_EQ(frm_Main->cmb_Size->currentIndex(), 0);
    EXPECT_TRUE(frm_Main->cb_Size->isChecked());
    EXPECT_TRUE(frm_Main->cmb_Size->isEnabled());

    // Moved far past the left edge: stops at 0 with its width kept.
    const ScanRect before = frm_Main->ScanArea();
    // A press in the middle of the frame moves it, while a press on a corner resizes it.
    const QPoint inside = ViewPoint(before.Right / 2, before.Bottom / 2);
    Drag(inside, inside - QPoint(400, 0));
    area = frm_Main->ScanArea();
    EXPECT_EQ(area.Left, 0);
    EXPECT_FLOAT_EQ(area.Width(), before.Width());

    // Held within the bitmap when the handle is pulled outside it.
    Drag(ViewPoint(area.Right, area.Bottom), ViewPoint(area.Right, area.Bottom) + QPoint(500, 500));
    // The limit is the bitmap's edge itself, so the comparison is exact.
    EXPECT_EQ(frm_Main->ScanArea().Right, bitmap.width());
    EXPECT_EQ(frm_Main->ScanArea().Bottom, bitmap.height());

    // With Shift held the area changes but the size choice is left alone.
    frm_Main->cb_Size->setChecked(false);
    frm_Main->cmb_Size->setCurrentIndex(3);
    Drag(ViewPoint(bitmap.width(), bitmap.height()),
         ViewPoint(bitmap.width(), bitmap.height()) - QPoint(30, 30), Qt::ShiftModifier);
    EXPECT_LT(frm_Main->ScanArea().Right, bitmap.width());
    EXPECT_FALSE(frm_Main->cb_Size->isChecked());
    EXPECT_EQ(frm_Main->cmb_Size->currentIndex(), 3);
}

// The settings window's unit applies to the shown area size at once.
TEST_F(MainWindowPreviewTest, TheAreaSizeFollowsAChangeOfUnitAtOnce)
{
    // No scanner is chosen here, so the resolution is set by hand: Letter becomes 850 x 1100
    // pixels.
    frm_Main->PreviewDpi = 100;
    frm_Main->cmb_Size->setCurrentIndex(3);  // Letter
    frm_Main->sbtn_Orientation->setChecked(false);
    // The handler reads the size, the orientation and the resolution, so it is called after all
    // three are set.
    frm_Main->cmb_SizeSelect();
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "8.5 x 11 in");
    // No size is chosen again, so SetUnits must rewrite the text itself: 11 * 25.4 = 279.4 is
    // shown as 279.
    frm_Main->SetUnits(2);
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "216 x 279 mm");
    frm_Main->SetUnits(1);
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "8.5 x 11 in");
}

TEST_F(MainWindowPreviewTest, PaperSizesSetTheAreaWithoutCutting)
{
    frm_Main->PreviewDpi = 100;
    frm_Main->cmb_Size->setCurrentIndex(1);  // A4
    frm_Main->sbtn_Orientation->setChecked(true);
    frm_Main->cmb_SizeSelect();
    ScanRect area = frm_Main->ScanArea();
    EXPECT_NEAR(area.Right, 1170, 0.001);
    EXPECT_NEAR(area.Bottom, 830, 0.001);
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "11.7 x 8.3 in");
    // The code names the paper only, so landscape A4 still gives 1.
    EXPECT_EQ(frm_Main->PaperSizeCode(), 1);
    // Larger than the bitmap and kept so; the choice stays a named size.
    frm_Main->cmb_Size->setCurrentIndex(18);
    frm_Main->sbtn_Orientation->setChecked(false);
    // cmb_SizeSelect is not called this time, so the orientation handler alone has to apply the
    // new size.
    frm_Main->sbtn_OrientationClick();
    area = frm_Main->ScanArea();
    // 46.811 in at 100 dpi is about 4681 pixels.
    EXPECT_GT(area.Bottom, Bitmap().height());
    EXPECT_EQ(frm_Main->cmb_Size->currentIndex(), 18);
    // A0 is entry 18 but has code 19.
    EXPECT_EQ(frm_Main->PaperSizeCode(), 19);
    // "Custom" keeps the area.
    frm_Main->cmb_Size->setCurrentIndex(0);
    frm_Main->cmb_SizeSelect();
    EXPECT_EQ(frm_Main->ScanArea(), area);
    // A change of unit must reach both rulers as well as the size text.
    frm_Main->SetUnits(2);
    frm_Main->cmb_Size->setCurrentIndex(3);
    frm_Main->cmb_SizeSelect();
    EXPECT_EQ(frm_Main->sb_Panel2->text(), "216 x 279 mm");
    EXPECT_EQ(frm_Main->VXGraphicRuler1->MeasureText(), "mm");
    EXPECT_EQ(frm_Main->VXGraphicRuler2->Measure(), rmMm);
    frm_Main->cb_Size->setChecked(true);
    // setChecked does not send Qt's clicked signal, so the handler is called directly.
    frm_Main->cb_SizeClick();
    EXPECT_TRUE(frm_Main->cmb_Size->isEnabled());
    frm_Main->cb_Size->setChecked(false);
    frm_Main->cb_SizeClick();
    EXPECT_FALSE(frm_Main->cmb_Size->isEnabled());
}

TEST_F(MainWindowPreviewTest, ZoomStepsKeepTheRulersInStep)
{
    ChooseSource(TestDeviceName());
    // The fitted scale need not be a whole tenth, and a step adds to it without rounding.
    const double fitted = frm_Main->PreviewScale();
    frm_Main->Action_ZoomIn->trigger();
    EXPECT_NEAR(frm_Main->PreviewScale(), fitted + 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(frm_Main->VXGraphicRuler2->ScaleFactor(),
                     1 / frm_Main->PreviewScale() * frm_Main->VXGraphicRuler2->logicalDpiX() /
                         frm_Main->PreviewDpi);
    // 30 steps of 0.1 would add 3.0, more than enough to reach the upper limit; the steps beyond
    // it must change nothing.
    for (int i = 0; i < 30; ++i)
        frm_Main->Action_ZoomIn->trigger();
    EXPECT_LT(frm_Main->PreviewScale(), 1.6 + 1e-9);
    // Scrolled: zero of the rulers stays at the bitmap's corner.
    frm_Main->I32_Preview->horizontalScrollBar()->setValue(120);
    // Zoomed in, the bitmap is larger than the view and can be scrolled. Its corner then has a
    // negative view position, so the ruler starts at a positive value.
    const QPoint corner = ViewPoint(0, 0);
    EXPECT_NEAR(frm_Main->VXGraphicRuler1->StartPos(),
                -frm_Main->VXGraphicRuler1->PixelToFormat(corner.x()), 1e-9);
    EXPECT_GT(frm_Main->VXGraphicRuler1->StartPos(), 0);
    for (int i = 0; i < 30; ++i)
        frm_Main->Action_ZoomOut->trigger();
    EXPECT_GT(frm_Main->PreviewScale(), 0.1 - 1e-9);
    // A step out is refused when it would pass the lower limit, so the scale ends somewhere from
    // 0.1 to 0.2, depending on the fitted scale it started from.
    EXPECT_LE(frm_Main->PreviewScale(), 0.2 + 1e-9);
}

}  // namespace

namespace {

// Set QUILLOW_UPDATE_REFERENCE=1 to write the reference anew from this run.
TEST_F(MainWindowPreviewTest, WindowAfterAPreviewLooksLikeTheReference)
{
    ChooseSource(TestDeviceName());
    frm_Main->AutoCrop = false;
    frm_Main->ToolButtonPreview->click();
    // The destination is visible in the picture, so it gets a fixed text that does not vary with
    // the machine.
    frm_Main->edt_Destination->setText(QStringLiteral("/home/user/Pictures/Quillow Pro"));
    QTest::qWait(20);
    // grab draws the widget into a pixmap, so other windows on the screen do not get into the
    // picture.
    const QImage shot = frm_Main->grab().toImage();
    const QString reference = qEnvironmentVariable("QUILLOW_SOURCE_DIR") +
                              QStringLiteral("/tests/app-preview/reference/main-window-after-preview.png");
    // A false result means the reference was written, not compared, so the test counts as skipped
    // and not as passed.
    if (!ExpectLikeReference(shot, reference, TestHome() + QStringLiteral("/main-window-after-preview.png")))
        GTEST_SKIP() << "reference written to " << reference.toStdString();
}

}  // namespace
