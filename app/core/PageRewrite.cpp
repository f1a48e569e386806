/*
 * Changes a scanned page that exists as two files, a working copy and the final file in the user's
 * format. Cropping, turning and straightening each load the working copy, make a new image from it
 * and pass that to RewritePageFiles. There both results are written under temporary names and only
 * then renamed over the old files. Each public function that writes returns an empty string on
 * success, else a message for the user.
 */
#include "core/PageRewrite.h"

#include "core/KitImagePtr.h"
#include "core/PageForFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <scankit/Files.h>
#include <scankit/ImageError.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace quillow {

namespace {

// The path in the file system's own encoding, for the kit and std::rename, which take bytes.
std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("PageRewrite", text);
}

// A fresh hidden name beside `path` with the same extension (the writers pick
// the format by it); removed again unless it was renamed into place.
std::unique_ptr<QTemporaryFile> SiblingFile(const QString& path)
{
    // For "scans/page.v2.png" the template is "scans/.page.v2.XXXXXX.png", and Qt replaces the X's
    // with a unique part. The same folder means the same file system, without which the later
    // rename would fail.
    const QFileInfo info(path);
    auto file = std::make_unique<QTemporaryFile>(info.dir().filePath(
        u'.' + info.completeBaseName() + QStringLiteral(".XXXXXX.") + info.suffix()));
    if (!file->open())
        return nullptr;
    // Closed so that the writers can open it by name; the object still owns the file and removes
    // it when destroyed.
    file->close();
    return file;
}

// The new file keeps the permissions of the one it replaces (the temporary
// name was made private).
bool ReplaceFile(const QString& from, const QString& to)
{
    // Set before the rename, so the file has its final permissions when it appears under its real
    // name. With no file to replace, the owner may read and write and all others read.
    const QFileInfo target(to);
    QFile::setPermissions(from, target.isFile() ? target.permissions()
                                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                      QFile::ReadOther);
    return std::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}

KitImagePtr OpenWorkingCopy(const QString& workingPath, QString& error)
{
    if (!QFileInfo(workingPath).isFile()) {
        error = Tr("Can't load image. File does not exist");
        return nullptr;
    }
    KitImagePtr page(scankit::OpenImageFile(Native(workingPath)));
    if (!page)
        error = QString::fromStdString(scankit::LastImageError());
    return page;
}

// The working copy turned or straightened by `edit`, made grey first where
// the final file's format holds no one-bit pictures.
template <class Edit>
QString EditPageFiles(const QString& workingPath, const QString& finalPath, const PageSaveSettings& settings,
                      Edit edit)
{
    QString error;
    KitImagePtr page = OpenWorkingCopy(workingPath, error);
    if (!page)
        return error;
    if (!MakeFitForFormat(page, finalPath))
        return QString::fromStdString(scankit::LastImageError());
    // The edit yields a new image; the loaded one stays owned by `page`, and both are freed on
    // return.
    const KitImagePtr edited(edit(page.get()));
    if (!edited)
        return QString::fromStdString(scankit::LastImageError());
    return RewritePageFiles(edited.get(), workingPath, finalPath, settings);
}

}  // namespace

// Rounds the edges up, not the size: Left 10.2 and Right 20 give x 11 and width 9. Two selections
// that share an edge therefore neither overlap nor leave a gap.
CropBox CropBoxOf(const ScanRect& selection)
{
    const int x = int(std::ceil(selection.Left));
    const int y = int(std::ceil(selection.Top));
    return {x, y, int(std::ceil(selection.Right)) - x, int(std::ceil(selection.Bottom)) - y};
}

QString RewritePageFiles(scankit::DibHandle page, const QString& workingPath, const QString& finalPath,
                         const PageSaveSettings& settings)
{
    // Both names are reserved before anything is written. Each early return destroys these objects
    // and with them the temporary files.
    const auto working = SiblingFile(workingPath);
    const auto final = SiblingFile(finalPath);
    if (!working)
        return Tr("%1 cannot be written").arg(workingPath);
    if (!final)
        return Tr("%1 cannot be written").arg(finalPath);
    if (!scankit::WriteBmpFile(page, Native(working->fileName())))
        return QString::fromStdString(scankit::LastImageError());
    const SavedPage saved = SaveScannedPage(final->fileName(), page, settings);
    if (!saved.written)
        return saved.error;
    // Until here a failure leaves both old files as they were, since only temporary names have
    // been written.
    if (!ReplaceFile(working->fileName(), workingPath))
        return Tr("%1 cannot be replaced").arg(workingPath);
    if (!ReplaceFile(final->fileName(), finalPath))
        return Tr("%1 cannot be replaced").arg(finalPath);
    return {};
}

QString CropPageFiles(const QString& workingPath, const QString& finalPath, const CropBox& box,
                      const PageSaveSettings& settings)
{
    QString error;
    const KitImagePtr page = OpenWorkingCopy(workingPath, error);
    if (!page)
        return error;
    const KitImagePtr cropped(scankit::CropOrPad(page.get(), box.x, box.y, box.width, box.height, -1));
    if (!cropped)
        return QString::fromStdString(scankit::LastImageError());
    return RewritePageFiles(cropped.get(), workingPath, finalPath, settings);
}

QString TurnPageFiles(const QString& workingPath, const QString& finalPath, int quarterTurns,
                      const PageSaveSettings& settings)
{
    // The lambda runs before this call returns; the number of turns reaches the kit unchanged.
    return EditPageFiles(workingPath, finalPath, settings, [quarterTurns](scankit::DibHandle page) {
        return scankit::RotateQuarterTurns(page, quarterTurns);
    });
}

QString DeskewPageFiles(const QString& workingPath, const QString& finalPath, const PageSaveSettings& settings)
{
    return EditPageFiles(workingPath, finalPath, settings,
                         [](scankit::DibHandle page) { return scankit::DeskewImage(page); });
}

}  // namespace quillow
