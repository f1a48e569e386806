#pragma once
// The page text the window's editor holds, as the page record keeps it.
#include <QString>
#include <QStringList>

namespace recognition {

// One entry per line; an empty editor has no lines.
QStringList EditorLines(const QString& plainText);

// Whether a text holds anything besides white space and control characters.
bool HasVisibleText(const QString& text);

}  // namespace recognition
