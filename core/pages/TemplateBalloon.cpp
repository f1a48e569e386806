/*
 * Takes the point just below the edit's middle and adds 53 to y when it lies in the screen's lower
 * half.
 */
#include "core/pages/TemplateBalloon.h"

namespace quillow {

QPoint TemplateBalloonAnchor(QPoint editTopLeft, QSize editSize, int screenHeight)
{
    QPoint anchor = editTopLeft + QPoint(editSize.width() / 2, editSize.height() + 1);
    if (anchor.y() > screenHeight / 2)
        anchor.ry() += 53;
    return anchor;
}

}  // namespace quillow
