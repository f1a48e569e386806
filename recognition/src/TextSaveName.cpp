/*
 * Picks the path a text is saved under, adding the chosen filter's extension unless the name
 * already ends in a known one.
 */
#include "recognition/TextSaveName.h"

#include <QFileInfo>

namespace recognition {

QString TextFileExtension(TextFileKind kind)
{
    switch (kind) {
    case TextFileKind::Rtf: return QStringLiteral("rtf");
    case TextFileKind::PlainText: return QStringLiteral("txt");
    case TextFileKind::Docx: return QStringLiteral("docx");
    }
    return {};
}

QString TextSavePath(const QString& chosenPath, TextFileKind chosenFilter)
{
    // With the Rtf filter "a.TXT" stays as it is, while "scan.v2" has the unknown suffix "v2" and
    // becomes "scan.v2.rtf".
    const QString suffix = QFileInfo(chosenPath).suffix().toLower();
    for (TextFileKind kind : {TextFileKind::Rtf, TextFileKind::PlainText, TextFileKind::Docx})
        if (suffix == TextFileExtension(kind))
            return chosenPath;
    return chosenPath + QLatin1Char('.') + TextFileExtension(chosenFilter);
}

}  // namespace recognition
