#pragma once
// The recognition languages and their model files.
#include <QString>
#include <QStringList>

namespace recognition {

// The codes in the window's language list order: eng, deu, spa, ita, rus, fra.
QStringList LanguageCodes();
// The language's name as the list shows it ("English", "Deutsch", ..., "Русский").
QString LanguageName(const QString& code);
// ProgramDataFolder()/tdata, where the program's own <code>.tdat models live.
QString DefaultModelFolder();
// A model for the code in the folder or among the system's models.
bool ModelExists(const QString& modelFolder, const QString& code);
// The folders a model is looked for in, the program's own first.
QStringList ModelSearchFolders(const QString& modelFolder);
// For the user: the language, and the Debian package that provides its model.
QString MissingModelMessage(const QString& code);

}  // namespace recognition
