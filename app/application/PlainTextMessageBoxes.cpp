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
            for (auto* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (label->pixmap().isNull())
                    label->setTextFormat(Qt::PlainText);
                label->setOpenExternalLinks(false);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
