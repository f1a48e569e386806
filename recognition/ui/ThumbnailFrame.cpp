/*
 * Lets the base class paint the item, then asks the style where the thumbnail went and draws a
 * thin outline along its edge.
 */
#include "ThumbnailFrame.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace recognition {

void ThumbnailFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const QRect picture = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, item.widget);
    if (picture.isEmpty())
        return;
    painter->save();
    painter->setPen(item.palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel past the given width and height, so a picture 100 wide
    // needs a rectangle 99 wide to keep the frame on it.
    painter->drawRect(picture.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace recognition
