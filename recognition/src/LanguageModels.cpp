/*
 * Ties the fixed table of language codes and names to the model files that glyphkit finds. The
 * table decides which languages are offered; the folders decide which of them can be used. When a
 * model is missing, the message names its language and package.
 */
#include "recognition/LanguageModels.h"

#include <glyphkit/LanguageModel.h>
#include <paths/SpecialFolders.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <utility>

namespace recognition {
namespace {

// The list's own names, as the language list shows them untranslated.
constexpr std::array<std::pair<const char*, const char*>, 6> kLanguages{{
    {"eng", "English"},
    {"deu", "Deutsch"},
    {"spa", "Espa\u00f1ol"},
    {"ita", "Italiano"},
    {"rus", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {"fra", "Fran\u00e7ais"},
}};

}  // namespace

QStringList LanguageCodes()
{
    // Table order is kept, and the indices in LanguageIndexOnShow follow it: Spanish is 2 there
    // and "spa" is at 2 here.
    QStringList codes;
    for (const auto& [code, name] : kLanguages)
        codes.append(QLatin1String(code));
    return codes;
}

QString LanguageName(const QString& code)
{
    for (const auto& [c, name] : kLanguages)
        if (code == QLatin1String(c))
            return QString::fromUtf8(name);
    // A code outside the table serves as its own name, so messages still have something to show.
    return code;
}

QString DefaultModelFolder() { return QDir(paths::ProgramDataFolder()).filePath(QStringLiteral("tdata")); }

bool ModelExists(const QString& modelFolder, const QString& code)
{
    // A code outside the table is refused before any folder is searched.
    return LanguageCodes().contains(code) &&
           !glyphkit::FindModel(QFile::encodeName(modelFolder).toStdString(), code.toStdString()).empty();
}

QStringList ModelSearchFolders(const QString& modelFolder)
{
    // The given folder stays first, with the system folders after it.
    QStringList folders{QDir::toNativeSeparators(modelFolder)};
    for (const std::string& folder : glyphkit::SystemModelFolders())
        folders.append(QDir::toNativeSeparators(QFile::decodeName(folder.c_str())));
    return folders;
}

QString MissingModelMessage(const QString& code)
{
    return QCoreApplication::translate("RecognitionBatch",
                                       "The recognition model for %1 is not installed.\nIt comes with the package %2.")
        .arg(LanguageName(code), QString::fromStdString(glyphkit::ModelPackage(code.toStdString())));
}

}  // namespace recognition
