/*
 * Saves a document by writing a new sibling file first and moving it over the target only once its
 * content is synced, so a failed write leaves the old document as it was. Each failure ends in
 * ThrowCannotSave with the path and a reason.
 */
#include "recognition/DocumentFile.h"

#include "recognition/DocumentWriteError.h"

#include <QFile>

#include <scankit/ImageError.h>
#include <scankit/SiblingFile.h>

#include <unistd.h>

namespace recognition {
namespace {

// Everything written and on disk, so the rename never shows an empty file.
bool WriteAndSync(const QString& sibling, const QByteArray& content, QString& error)
{
    QFile file(sibling);
    // The order matters: flush hands Qt's buffer to the system before fsync puts it on disk. A
    // short write counts as a failure.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(content) == content.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written)
        error = file.errorString();
    return written;
}

}  // namespace

void WriteDocumentFile(const QString& path, const QByteArray& content)
{
    const std::string target = QFile::encodeName(path).toStdString();
    const std::string sibling = scankit::CreateSiblingFile(target);
    if (sibling.empty())
        ThrowCannotSave(path, QString::fromStdString(scankit::LastImageError()));
    QString error;
    if (!WriteAndSync(QFile::decodeName(sibling.c_str()), content, error)) {
        // The throw below leaves the function, so the partly written sibling has to go first.
        scankit::DiscardSiblingFile(sibling);
        ThrowCannotSave(path, error);
    }
    if (!scankit::MoveOverTarget(sibling, target))
        ThrowCannotSave(path, QString::fromStdString(scankit::LastImageError()));
}

}  // namespace recognition
