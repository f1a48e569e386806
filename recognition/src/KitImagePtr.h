#pragma once
// Scanner-kit images freed when they go out of scope.
#include <scankit/DibHandle.h>

#include <memory>

namespace recognition {

struct KitImageFree {
    void operator()(scankit::KitImage* image) const { scankit::FreeImage(image); }
};
using KitImagePtr = std::unique_ptr<scankit::KitImage, KitImageFree>;

}  // namespace recognition
