#include "PlainTextMessageBoxes.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

bool PlainTextMessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Before the box's own show handler, which sizes it to the text as shown.
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            box->setTextFormat(Qt::PlainText);
            if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                informative->setTextFormat(Qt::PlainText);
        }
    }
    return QObject::eventFilter(watched, event);
}
