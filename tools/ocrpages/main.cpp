// ocrpages [--lang CODE] --out DIR IMAGE...
// Recognises image files with the recognition window's batches (prepare,
// layout, recognise; same limits and threads) and writes DIR/<name>.txt in
// UTF-8 per page; prints how long each stage took.
#include <recognition/LanguageModels.h>
#include <recognition/RealPageWorkers.h>
#include <recognition/RecognitionSession.h>

#include <paths/TemporaryFolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

using recognition::BatchKind;

struct Options {
    QString language = QStringLiteral("eng");
    QString outFolder;
    QStringList images;
};

// Returns 2 so that main can report and leave in one statement; callers that only want the message
// ignore the result.
int Fail(const QString& message)
{
    std::fprintf(stderr, "ocrpages: %s\n", message.toLocal8Bit().constData());
    return 2;
}

// Checks everything that can be checked before any work starts. On failure it returns no value and
// puts the message in `error`, which must not be null.
std::optional<Options> ParseOptions(const QStringList& arguments, QString* error)
{
    Options options;
    for (qsizetype i = 1; i < arguments.size(); i++) {
        const QString& argument = arguments[i];
        // An option in last place has no value to take and falls through to the "incomplete"
        // message below. When an option is repeated, the last value wins.
        if ((argument == QLatin1String("--lang") || argument == QLatin1String("--out")) && i + 1 < arguments.size()) {
            (argument == QLatin1String("--lang") ? options.language : options.outFolder) = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unknown or incomplete option %1").arg(argument);
            return std::nullopt;
        } else {
            // Only a double dash marks an option, so a word like "-x" counts as an image and has
            // to pass the file check.
            options.images.append(argument);
        }
    }
    if (options.outFolder.isEmpty() || options.images.isEmpty()) {
        *error = QStringLiteral("usage: ocrpages [--lang CODE] --out DIR IMAGE...");
        return std::nullopt;
    }
    if (!recognition::LanguageCodes().contains(options.language)) {
        *error = QStringLiteral("unknown language %1 (one of %2)")
                     .arg(options.language, recognition::LanguageCodes().join(QLatin1Char(' ')));
        return std::nullopt;
    }
    for (const QString& image : options.images)
        if (!QFileInfo(image).isFile()) {
            *error = QStringLiteral("%1: no such file").arg(image);
            return std::nullopt;
        }
    return options;
}

// Runs one batch to its end; the failures it reported.
QStringList RunStage(recognition::RecognitionSession& session, BatchKind kind)
{
    // The session reports the end of a batch by signal, so a local event loop turns that into a
    // blocking call.
    QEventLoop loop;
    QStringList failures;
    // Connected before the batch starts, so that its end cannot be missed.
    const auto finished = QObject::connect(&session, &recognition::RecognitionSession::BatchFinished, &loop,
                                           [&](BatchKind, const QStringList& failed) {
                                               failures = failed;
                                               loop.quit();
                                           });
    QString refusal;
    // A batch that is refused is not waited for; the reason for the refusal becomes the stage's
    // failure instead.
    if (!session.StartBatch(kind, &refusal))
        failures.append(refusal);
    else
        loop.exec();
    // The lambda refers to locals of this function, so the connection must not outlive them.
    QObject::disconnect(finished);
    return failures;
}

// Page i is taken to come from images[i], so the session has to be opened with the same list in
// the same order. A file that fails is reported and the remaining pages are still written.
bool WriteTexts(const recognition::RecognitionSession& session, const Options& options)
{
    bool written = true;
    for (int i = 0; i < session.PageCount(); i++) {
        // Drops the folder and the last suffix only: "in/scan.v2.png" becomes "scan.v2.txt".
        const QString name = QFileInfo(options.images[i]).completeBaseName() + QStringLiteral(".txt");
        QSaveFile file(QDir(options.outFolder).filePath(name));
        const QByteArray text = recognition::JoinedText(session.Page(i).record).toUtf8();
        // QSaveFile puts the text in place only at commit, so a failed write leaves an existing
        // file as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
            Fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
            written = false;
        }
    }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to exist before any event loop runs.
    QCoreApplication app(argc, argv);
    QString error;
    const std::optional<Options> options = ParseOptions(app.arguments(), &error);
    if (!options)
        return Fail(error);
    if (!QDir().mkpath(options->outFolder))
        return Fail(QStringLiteral("%1: cannot make the folder").arg(options->outFolder));

    recognition::RecognitionSession session(std::make_shared<recognition::RealPageWorkers>(std::chrono::milliseconds(0)));
    session.SetModelFolder(recognition::DefaultModelFolder());
    session.SetLanguageCode(options->language);
    if (!session.Open(options->images, paths::TempFolder()))
        return Fail(QStringLiteral("cannot make a temporary folder"));

    QStringList failures;
    // The order matters, as each stage builds on the results of the one before; the first stage
    // with failures ends the run.
    for (const BatchKind kind : {BatchKind::Prepare, BatchKind::Layout, BatchKind::Recognize}) {
        QElapsedTimer timer;
        timer.start();
        failures += RunStage(session, kind);
        std::printf("%-32s %8.2f s\n", recognition::BatchCaption(kind).toLocal8Bit().constData(),
                    double(timer.elapsed()) / 1000);
        // Shows each stage's time as soon as it is done, even when the output goes to a pipe.
        std::fflush(stdout);
        if (!failures.isEmpty())
            break;
    }
    for (const QString& failure : failures)
        Fail(failure);
    // No text is written after a failed stage. That and a failed write give status 1, while bad
    // arguments or a failed setup give 2.
    const bool written = failures.isEmpty() && WriteTexts(session, *options);
    return written ? 0 : 1;
}
