#include "core/pages/PageBuffers.h"

#include <malloc.h>

namespace quillow {

void KeepPageBuffersForReuse()
{
    constexpr int kLargestKept = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestKept);
    // Free memory beyond a few pages' worth still goes back to the system.
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestKept);
}

}  // namespace quillow
