/*
 * Fits a page into the thumbnail square and cuts a centred window from the result, which pads the
 * shorter side. The path overload loads the file first; an unreadable one gives a null image and
 * no page size.
 */
#include "core/pages/Thumbnail.h"

#include <scankit/KitImagePtr.h>
#include "core/pages/PageFiles.h"

#include <QFile>

#include <scankit/Bitmap.h>
#include <scankit/Files.h>
#include <scankit/Images.h>
#include <scankit/Operations.h>


namespace quillow {

Thumbnail MakeThumbnail(scankit::DibHandle page)
{
    const QSize pageSize(scankit::ImageWidth(page), scankit::ImageHeight(page));
    const scankit::KitImagePtr fitted(scankit::FitInto(page, kThumbnailSide, kThumbnailSide));
    if (!fitted)
        return {{}, pageSize};
    // A 71 x 100 picture gives x = -29 / 2 = -14, so 14 columns pad the left and 15 the right. The
    // default side used here has to equal kThumbnailSide.
    const QPoint origin = ThumbnailWindowOrigin(scankit::ImageWidth(fitted.get()), scankit::ImageHeight(fitted.get()));
    const scankit::KitImagePtr square(
        scankit::CropOrPad(fitted.get(), origin.x(), origin.y(), kThumbnailSide, kThumbnailSide, -1));
    return {scankit::ImageToBitmap(square.get()), pageSize};
}

Thumbnail MakeThumbnail(const QString& workingPath)
{
    const scankit::KitImagePtr page(scankit::OpenImageFile(QFile::encodeName(workingPath).toStdString()));
    if (!page)
        return {};
    return MakeThumbnail(page.get());
}

}  // namespace quillow
