/*
 * Renews a dialog's texts through RetranslateUi() when the language changes.
 */
#include "TranslatedDialog.h"

#include <QEvent>

void TranslatedDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
