/*
 * Has glyphkit recognise a TIFF into a PDF and puts its result code into words for the user. The
 * language code and output path given to the run are needed again for the message, which may name
 * either. Recognition and the check for a missing model both look in DefaultModelFolder, so they
 * agree on where models are.
 */
#include <recognition/SearchablePdf.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <paths/TemporaryFolder.h>
#include <recognition/LanguageModels.h>

namespace quillow {

QString OcrLanguageCode(const QString& languageName)
{
    static const QHash<QString, QString> codes{
        {QStringLiteral("Russian"), QStringLiteral("rus")}, {QStringLiteral("Italian"), QStringLiteral("ita")},
        {QStringLiteral("Spanish"), QStringLiteral("spa")}, {QStringLiteral("French"), QStringLiteral("fra")},
        {QStringLiteral("German"), QStringLiteral("deu")},
    };
    // Names outside the table give eng, and the lookup minds case, so "german" gives eng as well.
    return codes.value(languageName, QStringLiteral("eng"));
}

QString SearchableTiffPath()
{
    return paths::TempFolder() + QStringLiteral("/mptemp.tiff");
}

int RecognizeToPdf(const QString& languageCode, const QString& tiff, const QString& output,
                   const glyphkit::PdfRunObserver& observer)
{
    return glyphkit::RecognizeToPDF(QFile::encodeName(recognition::DefaultModelFolder()).toStdString(),
                                    languageCode.toStdString(), QFile::encodeName(tiff).toStdString(),
                                    QFile::encodeName(output).toStdString(), observer);
}

QString RecognizeToPdfMessage(int result, const QString& languageCode, const QString& output)
{
    switch (result) {
    case glyphkit::OcrInitFailed: {
        const QString failed = QCoreApplication::translate("Tfrm_Main", "OCR initialization failed");
        // The model is looked for only once initialisation has failed, to add a cause the user can
        // act on.
        if (recognition::ModelExists(recognition::DefaultModelFolder(), languageCode))
            return failed;
        return failed + QLatin1Char('\n') + recognition::MissingModelMessage(languageCode);
    }
    case glyphkit::InputUnreadable:
        return QCoreApplication::translate("Tfrm_Main", "Can't read input file");
    case glyphkit::OcrProcessingFailed:
        return QCoreApplication::translate("Tfrm_Main", "OCR processing error");
    case glyphkit::OutputNotCreated:
        return QCoreApplication::translate("Tfrm_Main", "Unable to create %1 Error:%2").arg(output).arg(result);
    // Results not listed above give an empty string, which means there is nothing to show.
    default:
        return {};
    }
}

}  // namespace quillow
