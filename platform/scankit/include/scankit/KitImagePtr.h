#pragma once
// Owning pointer for the kit's images: freed on every path out.
#include <scankit/Images.h>

#include <memory>

namespace scankit {

struct KitImageDeleter {
    void operator()(KitImage* image) const { FreeImage(image); }
};
using KitImagePtr = std::unique_ptr<KitImage, KitImageDeleter>;

}  // namespace scankit
