#pragma once
// Where the balloon explaining the file-name template points: below the
// middle of the template edit, further down in the lower half of the screen.
#include <QPoint>
#include <QSize>

namespace quillow {

// `editTopLeft` in screen coordinates.
QPoint TemplateBalloonAnchor(QPoint editTopLeft, QSize editSize, int screenHeight);

}  // namespace quillow
