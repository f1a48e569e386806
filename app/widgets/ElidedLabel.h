#pragma once
// A one-line label that gives up width before its neighbours do: it shrinks
// to nothing and shows as much of its text as fits, ending in "…". text()
// stays the whole text.
#include <QLabel>

class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
