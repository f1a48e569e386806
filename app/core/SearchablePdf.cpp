/*
 * Prepares what the text-recognition engine needs (language code, model folder, path of the
 * gathered TIFF) and calls it. RecognizeToPdf hands the engine's result back unchanged.
 */
#include "core/SearchablePdf.h"

#include <QFile>
#include <QHash>

#include <glyphkit/RecognizeToPDF.h>
#include <paths/SpecialFolders.h>
#include <paths/TemporaryFolder.h>

namespace quillow {

QString OcrLanguageCode(const QString& languageName)
{
    static const QHash<QString, QString> codes{
        {QStringLiteral("Russian"), QStringLiteral("rus")}, {QStringLiteral("Italian"), QStringLiteral("ita")},
        {QStringLiteral("Spanish"), QStringLiteral("spa")}, {QStringLiteral("French"), QStringLiteral("fra")},
        {QStringLiteral("German"), QStringLiteral("deu")},
    };
    return codes.value(languageName, QStringLiteral("eng"));
}

QString OcrModelFolder()
{
    return paths::ProgramDataFolder() + QStringLiteral("/tdata/");
}

QString SearchableTiffPath()
{
    // The name is fixed, so a second merge in the same temporary folder uses the same file.
    return paths::TempFolder() + QStringLiteral("/mptemp.tiff");
}

int RecognizeToPdf(const QString& modelFolder, const QString& languageCode, const QString& tiff,
                   const QString& output)
{
    // Paths go through QFile::encodeName to get the file system's byte encoding; the codes from
    // OcrLanguageCode are plain ASCII.
    return glyphkit::RecognizeToPDF(QFile::encodeName(modelFolder).toStdString(), languageCode.toStdString(),
                                    QFile::encodeName(tiff).toStdString(), QFile::encodeName(output).toStdString());
}

}  // namespace quillow
