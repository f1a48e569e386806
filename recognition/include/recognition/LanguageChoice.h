#pragma once
// Which recognition language the window's list starts on.
#include <QString>

#include <optional>

namespace recognition {

inline constexpr int kRecognitionLanguageCount = 6;  // English, Deutsch, Español, Italiano, Русский, Français

// The stored "RLang" when there is one, English for a stored index outside
// the list; without one, the language that follows the interface language
// (English, Russian, German, Italian, Spanish), else `currentIndex`.
int LanguageIndexOnShow(std::optional<int> storedIndex, const QString& interfaceLanguage, int currentIndex);

}  // namespace recognition
