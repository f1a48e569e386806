/*
 * Builds the paths of final files and working copies: the template is expanded, the folder put
 * before it and the extension after it, and the result tested against what is on disk. For a final
 * file that is taken, a callback asks the user, and NamingState carries the number and the choice
 * on to the next page. The tests only look and create nothing, so a name is known to be free just
 * at that moment.
 */
#include "core/pages/OutputFileName.h"

#include "core/pages/FileNameTemplate.h"

#include <QFileInfo>

namespace quillow {

namespace {

bool PathTaken(const QString& path)
{
    // exists() follows links, so a link whose target is missing is caught only by the second test.
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString WithTrailingSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

QString OutputExtension(const QString& formatText)
{
    // Four characters cover "TIFF"; for a three-letter name the fourth may be a blank, which is
    // trimmed: "PDF file" gives "pdf".
    const QString extension = formatText.left(4).trimmed().toLower();
    return extension == QLatin1String("text") ? QStringLiteral("jpg") : extension;
}

QString DestinationPrefix(const QString& destination)
{
    return WithTrailingSeparator(destination.trimmed());
}

QString FirstFreeNumberedPath(const QString& base, const QString& extension)
{
    // There is no upper limit; the loop ends only at a free name.
    for (qint64 n = 1;; ++n) {
        const QString path = base + u'_' + QString::number(n) + u'.' + extension;
        if (!PathTaken(path))
            return path;
    }
}

FinalFileName MakeFinalFileName(const FinalNameRequest& request, NamingState& state, const FileExistsPrompt& ask)
{
    using Outcome = FinalFileName::Outcome;
    const QString name = ExpandFileNameTemplate(request.fileNameTemplate, state.sequence, request.when);
    const QString base = DestinationPrefix(request.destination) + name;
    const QString extension = OutputExtension(request.formatText);
    const QString path = base + u'.' + extension;
    // The name above already holds the old number: a page named with 5 leaves 6 in the state.
    if (HasSequenceTag(request.fileNameTemplate))
        ++state.sequence;
    if (!IsSafeExpandedName(name))
        return {Outcome::Refused, {}};
    if (!PathTaken(path))
        return {Outcome::Path, path};
    if (!ask(state.fileExistsChoice))
        return {Outcome::Cancel, {}};
    switch (state.fileExistsChoice) {
    case FileExistsChoice::Rename:
        return {Outcome::Path, FirstFreeNumberedPath(base, extension)};
    case FileExistsChoice::Replace:
        // The path is returned although it is taken; replacing the file is left to the writer.
        return {Outcome::Path, path};
    case FileExistsChoice::Skip:
        break;
    }
    // Reached only for Skip. The next question then starts at Rename, whereas a choice of Replace
    // stays preselected.
    state.fileExistsChoice = FileExistsChoice::Rename;
    return {Outcome::Skip, {}};
}

QString MakeWorkingCopyName(const QString& fileNameTemplate, qint64 sequence, const QDateTime& when,
                            const QString& tempFolder)
{
    const QString name = ExpandFileNameTemplate(fileNameTemplate, sequence, when);
    if (!IsSafeExpandedName(name))
        return {};
    const QString base = WithTrailingSeparator(tempFolder) + name;
    const QString path = base + QStringLiteral(".tif");
    // No question is asked for a working copy; a taken name simply gets a number.
    return PathTaken(path) ? FirstFreeNumberedPath(base, QStringLiteral("tif")) : path;
}

}  // namespace quillow
