/*
 * Splits editor text into lines and tells whether a text has anything to see.
 */
#include "recognition/EditorText.h"

#include <algorithm>

namespace recognition {

QStringList EditorLines(const QString& plainText)
{
    // Splitting an empty string would give one empty line instead of none.
    if (plainText.isEmpty())
        return {};
    QString text = plainText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

bool HasVisibleText(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace() && c.category() != QChar::Other_Control; });
}

}  // namespace recognition
