/*
 * Picks the language index to show: a stored choice wins, then the interface language, then the
 * current index.
 */
#include "recognition/LanguageChoice.h"

#include <QHash>

namespace recognition {

int LanguageIndexOnShow(std::optional<int> storedIndex, const QString& interfaceLanguage, int currentIndex)
{
    // A stored index out of range gives 0 and does not fall through to the interface language.
    if (storedIndex)
        return *storedIndex >= 0 && *storedIndex < kRecognitionLanguageCount ? *storedIndex : 0;
    static const QHash<QString, int> byInterface{
        {QStringLiteral("English"), 0}, {QStringLiteral("Russian"), 4}, {QStringLiteral("German"), 1},
        {QStringLiteral("Italian"), 3}, {QStringLiteral("Spanish"), 2},
    };
    return byInterface.value(interfaceLanguage, currentIndex);
}

}  // namespace recognition
