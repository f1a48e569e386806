/*
 * Blocks in exec() until the dialog closes, so an accepted empty text comes back as a value and
 * only a cancel as nullopt.
 */
#include "InputBox.h"

#include <QInputDialog>

std::optional<QString> InputBox(QWidget* owner, const QString& objectName, const QString& caption,
                                const QString& prompt, const QString& text)
{
    QInputDialog box(owner);
    box.setObjectName(objectName);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(text);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
