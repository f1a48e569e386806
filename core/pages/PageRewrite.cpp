/*
 * Applies an edit to a page's working copy and replaces both of the page's files with the result.
 * Crop, turn and deskew load the image with OpenWorkingCopy, edit it into a new image and hand
 * that to RewritePageFiles, turn and deskew by way of EditPageFiles. Edits read the working copy
 * and not the final file, so losses from the final file's format do not add up over several edits.
 */
#include "core/pages/PageRewrite.h"

#include <scankit/KitImagePtr.h>
#include "core/pages/PageForFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <scankit/Files.h>
#include <scankit/ImageError.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>
#include <scankit/SiblingFile.h>

#include <cmath>
#include <memory>

namespace quillow {

namespace {

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Where the texts of this file are found in the translation files.
struct PageRewriteText {
    Q_DECLARE_TR_FUNCTIONS(PageRewriteText)
};

// A fresh hidden name beside `path` with the same extension (the writers pick
// the format by it); removed again unless it was moved into place.
class SiblingName {
public:
    explicit SiblingName(const QString& target) : name_(scankit::CreateSiblingFile(Native(target))) {}
    ~SiblingName()
    {
        // An early return in RewritePageFiles ends here, so half-written files do not stay beside
        // the real ones.
        if (!name_.empty() && !moved_)
            scankit::DiscardSiblingFile(name_);
    }
    // Two copies would both discard the same file.
    SiblingName(const SiblingName&) = delete;
    SiblingName& operator=(const SiblingName&) = delete;

    bool made() const { return !name_.empty(); }
    QString path() const { return QFile::decodeName(QByteArray::fromStdString(name_)); }
    bool moveOver(const QString& target)
    {
        moved_ = true;
        return scankit::MoveOverTarget(name_, Native(target));
    }

private:
    std::string name_;
    bool moved_ = false;
};

scankit::KitImagePtr OpenWorkingCopy(const QString& workingPath, QString& error)
{
    // Tested first so that a missing file gets a translated message; one that exists but cannot be
    // read gets the kit's own.
    if (!QFileInfo(workingPath).isFile()) {
        error = PageRewriteText::tr("Can't load image. File does not exist");
        return nullptr;
    }
    scankit::KitImagePtr page(scankit::OpenImageFile(Native(workingPath)));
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
    scankit::KitImagePtr page = OpenWorkingCopy(workingPath, error);
    if (!page)
        return error;
    // Done before the edit, so the edit works on the grey pixels and the rewritten working copy is
    // grey too.
    if (!MakeFitForFormat(page, finalPath))
        return QString::fromStdString(scankit::LastImageError());
    const scankit::KitImagePtr edited(edit(page.get()));
    if (!edited)
        return QString::fromStdString(scankit::LastImageError());
    return RewritePageFiles(edited.get(), workingPath, finalPath, settings);
}

}  // namespace

CropBox CropBoxOf(const ScanRect& selection)
{
    const int x = int(std::ceil(selection.Left));
    const int y = int(std::ceil(selection.Top));
    // The edges are rounded, not the width: Left 10.2 and Right 20.5 give x 11 and width 21 - 11 =
    // 10. Two selections sharing an edge therefore neither overlap nor leave a gap.
    return {x, y, int(std::ceil(selection.Right)) - x, int(std::ceil(selection.Bottom)) - y};
}

QString RewritePageFiles(scankit::DibHandle page, const QString& workingPath, const QString& finalPath,
                         const PageSaveSettings& settings)
{
    // Both names are made before anything is written, so a folder that takes no new file is
    // noticed early.
    SiblingName working(workingPath);
    SiblingName final(finalPath);
    if (!working.made())
        return PageRewriteText::tr("%1 cannot be written").arg(workingPath);
    if (!final.made())
        return PageRewriteText::tr("%1 cannot be written").arg(finalPath);
    if (!scankit::WriteWorkingCopy(page, Native(working.path())))
        return QString::fromStdString(scankit::LastImageError());
    // The sibling's extension selects the format here. SaveScannedPage greys a one-bit page in a
    // copy of its own, so the working copy written above keeps the page as passed.
    const SavedPage saved = SaveScannedPage(final.path(), page, settings);
    if (!saved.written)
        return saved.error;
    // The existing files change from here on; a return before this line leaves both as they were.
    if (!working.moveOver(workingPath))
        return PageRewriteText::tr("%1 cannot be replaced").arg(workingPath);
    if (!final.moveOver(finalPath))
        return PageRewriteText::tr("%1 cannot be replaced").arg(finalPath);
    return {};
}

QString CropPageFiles(const QString& workingPath, const QString& finalPath, const CropBox& box,
                      const PageSaveSettings& settings)
{
    QString error;
    const scankit::KitImagePtr page = OpenWorkingCopy(workingPath, error);
    if (!page)
        return error;
    // MakeFitForFormat is not called on this path: a one-bit page is cropped as it is, and only a
    // final file that needs grey gets it.
    const scankit::KitImagePtr cropped(scankit::CropOrPad(page.get(), box.x, box.y, box.width, box.height, -1));
    if (!cropped)
        return QString::fromStdString(scankit::LastImageError());
    return RewritePageFiles(cropped.get(), workingPath, finalPath, settings);
}

QString TurnPageFiles(const QString& workingPath, const QString& finalPath, int quarterTurns,
                      const PageSaveSettings& settings)
{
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
