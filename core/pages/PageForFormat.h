#pragma once
// Pages as a file format can hold them.
#include <QString>

#include <scankit/KitImagePtr.h>

namespace quillow {

// JPEG and JPEG-2000 files hold no one-bit pictures: for such a name a
// black-and-white page is replaced by a grey copy. False, with the kit's
// error set, when the copy cannot be made.
bool MakeFitForFormat(scankit::KitImagePtr& page, const QString& finalPath);

}  // namespace quillow
