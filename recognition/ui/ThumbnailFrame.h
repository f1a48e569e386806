#pragma once
// The page list's items with a thin frame around each thumbnail, so that a
// blank white page still shows where it is.
#include <QStyledItemDelegate>

namespace recognition {

class ThumbnailFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace recognition
