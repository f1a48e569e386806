/*
 * Swaps a one-bit page for a grey copy when the lowercased extension is jpg, jpeg or jp2, and
 * otherwise leaves the page alone.
 */
#include "core/pages/PageForFormat.h"

#include <QFileInfo>

#include <scankit/Operations.h>

namespace quillow {

bool MakeFitForFormat(scankit::KitImagePtr& page, const QString& finalPath)
{
    const QString extension = QFileInfo(finalPath).suffix().toLower();
    const bool greyOnly = extension == u"jpg" || extension == u"jpeg" || extension == u"jp2";
    if (!greyOnly || scankit::ImagePixelType(page.get()) != scankit::PixelBlackWhite)
        return true;
    // The old image is freed even when the conversion fails, which leaves `page` null.
    page.reset(scankit::BwToGray(page.get()));
    return page != nullptr;
}

}  // namespace quillow
