#pragma once
// The recognition languages and their model files.
#include <QString>
#include <QStringList>

namespace recognition {

// The codes in the window's language list order: eng, deu, spa, ita, rus, fra.
QStringList LanguageCodes();
// The language's name as the list shows it ("English", "Deutsch", ..., "Русский").
QString LanguageName(const QString& code);
// ProgramDataFolder()/tdata, where <code>.tdat models live.
QString DefaultModelFolder();
bool ModelExists(const QString& modelFolder, const QString& code);
// "The recognition model for <language> is not installed." for the user.
QString MissingModelMessage(const QString& code);

}  // namespace recognition
