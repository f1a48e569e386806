// The block view driven by mouse events as a user drives it, at scale 1 and
// at the start scale 0.2, where a viewport pixel is five image pixels.
#include "BlockEditorView.h"

#include <gtest/gtest.h>

#include "BlockRectPrinting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>

namespace recognition {

namespace {

// Delivers the event synchronously, so its effects can be checked right after the call. As in real
// Qt events, a move names no button of its own, and `held` is the state after the event: left
// during press and moves, none at the release.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QImage WhitePage(QSize size)
{
    // The constructor leaves the pixels uninitialised, so the fill is needed for a defined page.
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
}

class BlockEditorViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv for as long as it lives, so they must
        // outlast this function.
        static int argc = 1;
        static char name[] = "recognition_window_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        // Wide enough for a 400-pixel page at scale 1, yet narrower than the 1000 viewport pixels
        // of the scrolling test's page.
        view.resize(500, 400);
        view.show();
    }

    // Leaves the mode alone: a test that needs another than the starting one calls SetMode
    // afterwards. Editing is switched on here, so a test of the locked view has to switch it off
    // after this call.
    void Open(QSize page, std::vector<BlockRect> blocks, float scale)
    {
        view.SetScale(scale);
        view.ShowPage(WhitePage(page), std::move(blocks));
        view.SetEditable(true);
    }

    // Image pixels to the viewport at the view's scale, the view not scrolled.
    QPoint At(QPointF image) const { return (image * view.Scale()).toPoint(); }

    // The points pass through whole viewport pixels, so at scale 0.2 just multiples of five come
    // back unchanged: 350 goes to 70 and back to 350, but 352 would also return as 350.
    void Drag(QPointF from, QPointF to)
    {
        QWidget* port = view.viewport();
        SendMouse(port, QEvent::MouseButtonPress, At(from), Qt::LeftButton);
        SendMouse(port, QEvent::MouseMove, At((from + to) / 2), Qt::LeftButton);
        SendMouse(port, QEvent::MouseMove, At(to), Qt::LeftButton);
        SendMouse(port, QEvent::MouseButtonRelease, At(to), Qt::NoButton);
    }

    BlockEditorView view;
};

TEST_F(BlockEditorViewTest, DragsInAddModeAtBothScales)
{
    const BlockRect existing{10, 10, 20, 20};
    struct Case {
        const char* name;
        QPointF from, to;
        std::optional<BlockRect> added;
    } cases[] = {
        {"reversed", {300, 200}, {100, 50}, BlockRect{100, 50, 300, 200}},
        {"beyond the lower right", {350, 250}, {500, 420}, BlockRect{350, 250, 400, 300}},
        {"from left of and above", {-20, -10}, {50, 60}, BlockRect{0, 0, 50, 60}},
        {"from right of and below", {450, 350}, {100, 50}, BlockRect{100, 50, 400, 300}},
        {"a click", {100, 100}, {100, 100}, std::nullopt},
        {"no width", {100, 50}, {100, 200}, std::nullopt},
    };
    for (float scale : {1.0f, 0.2f}) {
        for (const Case& c : cases) {
            Open({400, 300}, {existing}, scale);
            view.SetMode(BlockEditMode::Add);
            // Created after the page and mode are set, so that it counts signals from the drag
            // alone.
            QSignalSpy edited(&view, &BlockEditorView::BlocksEdited);
            Drag(c.from, c.to);
            const std::vector<BlockRect> expected =
                c.added ? std::vector<BlockRect>{existing, *c.added} : std::vector<BlockRect>{existing};
            EXPECT_EQ(view.Blocks(), expected) << c.name << " at scale " << scale;
            EXPECT_EQ(edited.count(), c.added ? 1 : 0) << c.name << " at scale " << scale;
            EXPECT_FALSE(view.AutoScrolling()) << "the release stops the timer";
        }
    }
}

TEST_F(BlockEditorViewTest, MovingAFramePastTheLeftEdgeKeepsItsWidth)
{
    for (float scale : {1.0f, 0.2f}) {
        Open({400, 300}, {{100, 100, 200, 150}}, scale);
        QSignalSpy edited(&view, &BlockEditorView::BlocksEdited);
        // A travel of -250 would put the left edge at -150; it stops at 0 and the right edge at
        // 100. At scale 0.2 the press is five viewport pixels from the top and bottom edges and
        // must still move the block rather than resize it.
        Drag({150, 125}, {-100, 125});
        EXPECT_EQ(view.Blocks(), (std::vector<BlockRect>{{0, 100, 100, 150}})) << "scale " << scale;
        EXPECT_EQ(edited.count(), 1);
        // Builds on the block as just moved, whose right edge now lies at 100.
        Drag({100, 125}, {150, 125});  // the right edge's grip
        EXPECT_EQ(view.Blocks(), (std::vector<BlockRect>{{0, 100, 150, 150}})) << "scale " << scale;
    }
}

TEST_F(BlockEditorViewTest, RemoveModeTakesTheClickedBlockAndRenumbers)
{
    Open({400, 300}, {{0, 0, 100, 100}, {200, 0, 300, 100}, {50, 50, 150, 150}, {0, 200, 100, 300}}, 1.0f);
    view.SetMode(BlockEditMode::Remove);
    QSignalSpy edited(&view, &BlockEditorView::BlocksEdited);
    // A drag with equal ends is a click. The single signal expected below shows that the moves and
    // the release after the removal do not report it again.
    Drag({250, 50}, {250, 50});
    EXPECT_EQ(view.Blocks(), (std::vector<BlockRect>{{0, 0, 100, 100}, {50, 50, 150, 150}, {0, 200, 100, 300}}));
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(BlockEditorViewTest, NothingChangesWhileTheViewIsNotEditable)
{
    Open({400, 300}, {{100, 100, 200, 150}}, 1.0f);
    view.SetEditable(false);
    QSignalSpy edited(&view, &BlockEditorView::BlocksEdited);
    // In an editable view this would move the block, the next drag would add one and the click
    // would remove one, so every mode is shown to be locked.
    Drag({150, 125}, {10, 10});
    view.SetMode(BlockEditMode::Add);
    Drag({10, 10}, {90, 90});
    view.SetMode(BlockEditMode::Remove);
    Drag({150, 125}, {150, 125});
    EXPECT_EQ(view.Blocks(), (std::vector<BlockRect>{{100, 100, 200, 150}}));
    EXPECT_EQ(edited.count(), 0);
}

TEST_F(BlockEditorViewTest, HoldingTheButtonBeyondTheRightEdgeScrollsThreePixelsATickAndTheDrawingFollows)
{
    for (float scale : {1.0f, 0.2f}) {
        // Gives a page of 1000 by 400 viewport pixels at both scales, 5000 by 2000 image pixels at
        // 0.2, so the same pointer positions and scroll steps apply.
        Open((QSizeF(1000, 400) / scale).toSize(), {}, scale);
        view.SetMode(BlockEditMode::Add);
        QWidget* port = view.viewport();
        const int beyond = port->width() + 20;
        SendMouse(port, QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton);
        EXPECT_TRUE(view.AutoScrolling());
        SendMouse(port, QEvent::MouseMove, {beyond, 150}, Qt::LeftButton);
        const int start = view.horizontalScrollBar()->value();
        // Ticks are called by hand and the test runs no event loop in between, so the running
        // timer cannot add steps of its own.
        view.AutoScrollTick();
        EXPECT_EQ(view.horizontalScrollBar()->value(), start + 3) << "scale " << scale;
        view.AutoScrollTick();
        EXPECT_EQ(view.horizontalScrollBar()->value(), start + 6) << "scale " << scale;
        EXPECT_EQ(view.verticalScrollBar()->value(), 0) << "the pointer is inside vertically";
        SendMouse(port, QEvent::MouseButtonRelease, {beyond, 150}, Qt::NoButton);
        EXPECT_FALSE(view.AutoScrolling());
        // The right edge is the pointer's viewport position plus the scrolled distance, turned
        // into image pixels. With a viewport 480 wide and a start of 0 that is (500 + 6) / 0.2 =
        // 2530. No move follows the last tick, so the drawing must take in the scrolling itself.
        const BlockRect expected{qRound(100 / scale), qRound(50 / scale), qRound((beyond + start + 6) / scale),
                                 qRound(150 / scale)};
        EXPECT_EQ(view.Blocks(), std::vector<BlockRect>{expected}) << "scale " << scale;
        // The view is used again at the next scale, and the expected left edge of 100 / scale
        // holds only if the press happens unscrolled.
        view.horizontalScrollBar()->setValue(0);
    }
}

TEST_F(BlockEditorViewTest, ZoomStepsStopAtTheirLimits)
{
    Open({400, 300}, {}, kBlockViewStartScale);
    // From 0.2, 41 steps of a tenth reach about 9.957 and the 42nd is held at 10. On the way back
    // 49 steps reach the lower limit; the rest must stay there.
    for (int i = 0; i < 42; ++i)
        view.ZoomIn();
    EXPECT_EQ(view.Scale(), 10.0f);
    EXPECT_EQ(view.transform().m11(), 10.0);
    for (int i = 0; i < 60; ++i)
        view.ZoomOut();
    EXPECT_EQ(view.Scale(), 0.1f);
}

TEST_F(BlockEditorViewTest, ModesShowTheirOwnPointers)
{
    view.SetMode(BlockEditMode::Add);
    const QCursor add = view.viewport()->cursor();
    view.SetMode(BlockEditMode::Remove);
    const QCursor remove = view.viewport()->cursor();
    EXPECT_EQ(add.shape(), Qt::BitmapCursor);
    EXPECT_EQ(remove.shape(), Qt::BitmapCursor);
    // Both shapes are bitmap cursors, so only the pictures can tell them apart; QPixmap has no
    // comparison, hence the images.
    EXPECT_NE(add.pixmap().toImage(), remove.pixmap().toImage());
    view.SetMode(BlockEditMode::Select);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BlockEditorViewTest, FramesAreDrawnInBlueWithTheirNumberAtEveryScale)
{
    const QColor blue(0, 116, 255);
    for (float scale : {1.0f, 2.0f}) {
        Open({400, 300}, {{20, 20, 220, 120}}, scale);
        const QImage shot = view.viewport()->grab().toImage();
        const auto px = [&](double x, double y) { return shot.pixelColor(At({x, y})); };
        EXPECT_EQ(px(70, 20), blue) << "top edge, scale " << scale;
        EXPECT_EQ(px(20, 50), blue) << "left edge, scale " << scale;
        EXPECT_EQ(px(120, 70), QColor(Qt::white)) << "inside, scale " << scale;
        // Counts pure blue in a box of 15 by 20 viewport pixels that begins inside the frame line,
        // so the line adds nothing. The box does not grow with the scale, and neither should the
        // number.
        int numberInk = 0;  // the "1" sits 5 viewport pixels inside the frame's corner
        const QPoint corner = At({20, 20});
        for (int y = corner.y() + 5; y < corner.y() + 25; ++y)
            for (int x = corner.x() + 5; x < corner.x() + 20; ++x)
                numberInk += shot.pixelColor(x, y) == blue;
        EXPECT_GT(numberInk, 10) << "scale " << scale;
    }
}

}  // namespace
}  // namespace recognition
