#pragma once
// Owning pointer for the kit's images: freed on every path out.
#include <scankit/Images.h>

#include <memory>

namespace quillow {

struct KitImageDeleter {
    void operator()(scankit::KitImage* image) const { scankit::FreeImage(image); }
};
using KitImagePtr = std::unique_ptr<scankit::KitImage, KitImageDeleter>;

}  // namespace quillow
