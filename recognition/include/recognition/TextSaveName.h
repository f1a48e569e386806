#pragma once
// The name recognised text is saved under, from the save dialog's answer.
#include <QString>

namespace recognition {

// The save dialog's filters, in their order.
enum class TextFileKind { Rtf, PlainText, Docx };

QString TextFileExtension(TextFileKind kind);  // "rtf", "txt", "docx"

// The chosen name when its extension, in any case, is one of the three;
// otherwise the name with the extension of the filter the user chose, so the
// text is never silently left unsaved.
QString TextSavePath(const QString& chosenPath, TextFileKind chosenFilter);

}  // namespace recognition
