/*
 * Paints the block tools' cursors and tool bar icons in code instead of loading image files. Each
 * picture starts as a transparent 32 by 32 pixmap from Blank, is drawn with a QPainter in that
 * pixel grid, and becomes a QCursor or QIcon once the painter has ended. DrawSign puts the same
 * plus or minus badge on the crosses and the frames, while the magnifiers draw their sign inside
 * the lens.
 */
#include "BlockPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace recognition {
namespace {

const QColor kBlue(0, 116, 255);
const QColor kRed(200, 30, 30);

// A round badge with a plus or a minus sign.
void DrawSign(QPainter& p, const QRectF& badge, const QColor& colour, bool plus)
{
    // Antialiasing, pen and brush stay changed on the painter, so callers draw the badge last and
    // their own straight lines stay crisp.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(colour);
    p.drawEllipse(badge);
    // Sign and stroke scale with the badge: at 13 wide the stroke is about 2.2 and each arm about
    // 3.6, and the flat cap stops the line exactly there.
    p.setPen(QPen(Qt::white, badge.width() / 6, Qt::SolidLine, Qt::FlatCap));
    const QPointF c = badge.center();
    const double arm = badge.width() * 0.28;
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    if (plus)
        p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

QPixmap Blank(int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap's pixels are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

constexpr int kCursorSide = 32;
constexpr int kHot = 7;  // the cross's centre is the hot spot

// A thin cross whose centre is the exact pixel, with a sign at its lower right.
QCursor CrossWithSign(bool plus)
{
    QPixmap pixmap = Blank(kCursorSide);
    QPainter p(&pixmap);
    // White 3 wide goes first and black 1 wide over it, which leaves a light rim that keeps the
    // cross visible on dark pages.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(kHot, 1, kHot, 2 * kHot - 1);
        p.drawLine(1, kHot, 2 * kHot - 1, kHot);
    }
    DrawSign(p, QRectF(16, 16, 13, 13), plus ? kBlue : kRed, plus);
    p.end();
    return QCursor(pixmap, kHot, kHot);
}

constexpr int kIconSide = 32;

QIcon FrameWithSign(bool plus)
{
    QPixmap pixmap = Blank(kIconSide);
    QPainter p(&pixmap);
    p.setPen(QPen(kBlue, 2, Qt::DashLine));
    p.drawRect(QRectF(3, 3, 22, 18));
    DrawSign(p, QRectF(15, 15, 15, 15), plus ? kBlue : kRed, plus);
    p.end();
    return QIcon(pixmap);
}

QIcon Magnifier(bool plus)
{
    QPixmap pixmap = Blank(kIconSide);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(29, 29));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 3, 19, 19));
    p.setPen(QPen(QColor(60, 60, 60), 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7.5, 12.5), QPointF(17.5, 12.5));
    if (plus)
        p.drawLine(QPointF(12.5, 7.5), QPointF(12.5, 17.5));
    p.end();
    return QIcon(pixmap);
}

}  // namespace

QCursor AddBlockCursor() { return CrossWithSign(true); }
QCursor RemoveBlockCursor() { return CrossWithSign(false); }
QIcon AddBlockIcon() { return FrameWithSign(true); }
QIcon RemoveBlockIcon() { return FrameWithSign(false); }
QIcon ZoomInIcon() { return Magnifier(true); }
QIcon ZoomOutIcon() { return Magnifier(false); }

QIcon TurnPageIcon(bool clockwise)
{
    QPixmap pixmap = Blank(kIconSide);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 11, 14, 18));
    // Drawn clockwise, mirrored for the other way.
    if (!clockwise)
        p.setTransform(QTransform(-1, 0, 0, 1, kIconSide, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath arc;
    arc.arcMoveTo(QRectF(5, 3, 20, 16), 180);
    // The negative sweep runs clockwise from 9 o'clock: 180 - 150 ends at 30 degrees, upper right,
    // where the arrowhead is placed.
    arc.arcTo(QRectF(5, 3, 20, 16), 180, -150);
    p.drawPath(arc);
    const QPointF tip = arc.currentPosition();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF{tip + QPointF(4, -2), tip + QPointF(-3, -3), tip + QPointF(1, 5)});
    p.end();
    return QIcon(pixmap);
}

}  // namespace recognition
