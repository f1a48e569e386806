/*
 * Renews a dialog's texts on a language change and fits its fixed size to them.
 */
#include "TranslatedDialog.h"

#include <QEvent>
#include <QLayout>

void TranslatedDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void FixSizeForTexts(QDialog* dialog, QSize designed)
{
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* layout = dialog->layout())
        layout->activate();
    // Takes the larger value per direction: 400x300 with a hint of 450x280 gives 450x300.
    dialog->setFixedSize(designed.expandedTo(dialog->minimumSizeHint()));
}
