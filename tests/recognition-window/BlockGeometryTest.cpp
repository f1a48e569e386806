/*
 * Checks the stateless arithmetic for block editing: zoom steps, auto-scroll steps, the image
 * pixel under a point and the turning of blocks. Results that build on each other are fed back by
 * the caller, as with the scale after a zoom step. For repeated turns the caller must also swap
 * the page's sides after each one, because TurnedBlock takes the size from before the turn.
 */
#include <recognition/BlockGeometry.h>

#include <gtest/gtest.h>

#include "BlockRectPrinting.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

namespace recognition {
namespace {

TEST(BlockZoom, StepsUpToTenFromTheStartScale)
{
    float scale = kBlockViewStartScale;
    for (int step = 1; step <= 41; ++step)
        scale = ZoomedInBlockScale(scale);
    EXPECT_NEAR(scale, 9.957, 0.001);
    EXPECT_EQ(ZoomedInBlockScale(scale), 10.0f);  // not about 10.95
    EXPECT_EQ(ZoomedInBlockScale(10.0f), 10.0f);
}

// A step down divides by 1.1, undoing a step up: 0.2 / 1.1^7 is about 0.1026, whereas multiplying
// by 0.9 would give 0.0957.
TEST(BlockZoom, StepsDownToATenthFromTheStartScale)
{
    float scale = kBlockViewStartScale;
    for (int step = 1; step <= 7; ++step)
        scale = ZoomedOutBlockScale(scale);
    EXPECT_NEAR(scale, 0.1026, 0.0001);
    EXPECT_EQ(ZoomedOutBlockScale(scale), 0.1f);  // not about 0.0933
    EXPECT_EQ(ZoomedOutBlockScale(0.1f), 0.1f);
}

TEST(BlockAutoScroll, ScrollsTowardsEveryEdgeThePointerIsOnOrBeyond)
{
    const QSize viewport(300, 200);
    // Inside the viewport, x 0 to 299 and y 0 to 199, nothing scrolls, not even at x 0. Once the
    // pointer is outside, x 0 does count as the left edge: (0, -4) scrolls both ways.
    struct Case {
        QPoint pointer;
        QPoint step;
    } cases[] = {
        {{150, 100}, {0, 0}},   {{0, 100}, {0, 0}},    {{299, 199}, {0, 0}},   {{320, 100}, {3, 0}},
        {{300, 100}, {3, 0}},   {{-5, 100}, {-3, 0}},  {{150, -1}, {0, -3}},   {{150, 260}, {0, 3}},
        {{-5, -5}, {-3, -3}},   {{400, 300}, {3, 3}},  {{-9, 250}, {-3, 3}},   {{0, -4}, {-3, -3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoScrollStep(c.pointer, viewport), c.step) << c.pointer.x() << "," << c.pointer.y();
}

TEST(BlockImagePixel, RoundsDownIncludingLeftOfTheImage)
{
    EXPECT_EQ(ImagePixel({12.9, 3.0}), QPoint(12, 3));
    // Cutting off the fraction would turn -0.5 into 0, a pixel inside the image.
    EXPECT_EQ(ImagePixel({-0.5, -2.1}), QPoint(-1, -3));
    EXPECT_EQ(ImagePixel({299.999995, 49.99999}), QPoint(300, 50)) << "60 / 0.2f lands a hair short of 300";
}

// The blocks must still frame the same ink after the page turned.
TEST(BlockTurn, TheBlockFramesTheSameInkAfterAQuarterTurnEachWay)
{
    const QSize page(120, 80);
    const BlockRect block{10, 20, 50, 35};
    QImage image(page, QImage::Format_Grayscale8);
    image.fill(255);
    // The temporary painter ends with this statement, so the drawing is finished before the image
    // is turned.
    QPainter(&image).fillRect(10, 20, 40, 15, Qt::black);

    for (int turns : {1, -1}) {
        const QImage turned = image.transformed(QTransform().rotate(90 * turns));
        // A turn of 1 is clockwise: left is 80 - 35 = 45, top 10, right 80 - 20 = 60 and bottom
        // 50. A turn of -1 gives 20, 70, 35, 110.
        const BlockRect t = TurnedBlock(block, page, turns);
        ASSERT_EQ(turned.size(), page.transposed());
        int inside = 0, outside = 0;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                if (qGray(turned.pixel(x, y)) < 128)
                    (BlockContains(t, QPointF(x, y)) ? inside : outside)++;
        EXPECT_EQ(inside, 40 * 15) << "turns " << turns << " block " << t;
        // The inside count alone would also pass for a block that is too large; the width and
        // height below rule that out.
        EXPECT_EQ(outside, 0) << "turns " << turns;
        EXPECT_EQ(BlockWidth(t), 15);
        EXPECT_EQ(BlockHeight(t), 40);
    }
}

TEST(BlockTurn, FourTurnsEitherWayBringTheBlockBack)
{
    // Turning must not cut the block to the page, or the -2 would be lost. The first clockwise
    // turn gives -30, -2, 55, 70.
    const BlockRect start{-2, 5, 70, 90};  // layout blocks may reach past the edges
    QSize page(100, 60);
    BlockRect right = start, left = start;
    QSize rightPage = page, leftPage = page;
    for (int i = 0; i < 4; ++i) {
        right = TurnedBlock(right, rightPage, 1);
        left = TurnedBlock(left, leftPage, -1);
        rightPage.transpose();
        leftPage.transpose();
    }
    EXPECT_EQ(right, start);
    EXPECT_EQ(left, start);
    EXPECT_EQ(TurnedBlock(TurnedBlock(start, page, 1), page.transposed(), -1), start);
}

}  // namespace
}  // namespace recognition
