/*
 * Writes a page's final file and, for a fresh scan, its working copy at the same time.
 * WriteScannedPage writes the working copy on a second thread while SaveScannedPage handles the
 * final file on the calling one. The overload taking a working path loads the image and then
 * follows the same route. SaveScannedPage sets the kit's options before it writes, and measures
 * the file afterwards.
 */
#include "core/pages/PageSaving.h"

#include "core/pages/FileSize.h"
#include "core/pages/Jpeg2000.h"
#include "core/scanning/KitError.h"
#include <scankit/KitImagePtr.h>
#include "core/pages/TiffCompression.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <future>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>
#include <scankit/WriteOptions.h>


namespace quillow {

namespace {

// Where the texts of this file are found in the translation files.
struct PageSavingText {
    Q_DECLARE_TR_FUNCTIONS(PageSavingText)
};

// Empty when written, else why not.
QString WriteJpeg2000Page(scankit::DibHandle image, const QString& finalPath)
{
    switch (WriteJpeg2000(scankit::ImageToBitmap(image), finalPath)) {
    case 0:
        return {};
    case -1:
        return PageSavingText::tr("the file cannot be created");
    default:
        return PageSavingText::tr("the JPEG-2000 encoder failed");
    }
}

}  // namespace

SavedPage SaveScannedPage(const QString& finalPath, scankit::DibHandle page, const PageSaveSettings& settings)
{
    // Set on every call, because WriteImageFile takes no options and the kit keeps them as state
    // between writes.
    scankit::SetJpegQuality(settings.jpegQuality);
    ApplyTiffCompression(settings.tiffCompression);
    const QString extension = u'.' + QFileInfo(finalPath).suffix().toUpper();
    const bool jpeg2000 = extension == u".JP2";
    const bool greyOnly = jpeg2000 || extension == u".JPG" || extension == u".JPEG";

    // Declared outside the block because `page` may refer to this copy until the write is done.
    scankit::KitImagePtr grey;
    if (greyOnly && scankit::ImagePixelType(page) == scankit::PixelBlackWhite) {
        grey.reset(scankit::BwToGray(page));
        if (!grey)
            return {false, 0.0, LastKitError()};
        page = grey.get();
    }

    QString error;
    if (jpeg2000)
        error = WriteJpeg2000Page(page, finalPath);
    else if (!scankit::WriteImageFile(page, QFile::encodeName(finalPath).toStdString()))
        error = LastKitError();
    if (!error.isEmpty())
        return {false, 0.0, error};

    // The size comes from the disk, so a write that reported success but left no file still counts
    // as failed.
    const qint64 bytes = GetFileSize64(finalPath);
    if (bytes < 0)
        return {false, 0.0, PageSavingText::tr("the file is missing after writing")};
    return {true, RoundedKilobytes(bytes), {}};
}

SavedPage SaveScannedPage(const QString& finalPath, const QString& workingPath, const PageSaveSettings& settings)
{
    const scankit::KitImagePtr page(scankit::OpenImageFile(QFile::encodeName(workingPath).toStdString()));
    if (!page)
        return {false, 0.0, LastKitError()};
    return SaveScannedPage(finalPath, page.get(), settings);
}

ScannedPageFiles WriteScannedPage(scankit::DibHandle page, const QString& finalPath, const QString& workingPath,
                                  const PageSaveSettings& settings)
{
    // The path is encoded before the task starts, and the error is fetched inside the task, right
    // after the write it belongs to.
    auto working = std::async(std::launch::async, [page, path = QFile::encodeName(workingPath).toStdString()] {
        return scankit::WriteWorkingCopy(page, path) ? QString() : LastKitError();
    });
    SavedPage final = SaveScannedPage(finalPath, page, settings);
    // get() waits for the working copy, so `page` has to live only until this function returns.
    return {working.get(), std::move(final)};
}

QString PageNotSavedMessage(const QString& finalPath, const QString& workingPath, const QString& error)
{
    // The three texts go in through one arg call, so a "%2" inside a path is not taken for a
    // placeholder.
    return PageSavingText::tr("The page could not be saved as %1: %2.\nThe scanned page is kept in %3.")
        .arg(finalPath, error, workingPath);
}

QString WorkingCopyNotWrittenMessage(const QString& workingPath, const QString& error)
{
    return PageSavingText::tr("The scanned page could not be written to %1: %2.").arg(workingPath, error);
}

}  // namespace quillow
