#pragma once
// Buffers with whole pages of their own, for the large arrays of a page's
// segmentation. Freed, they go back to the system at once; from the general
// heap they would often stay in the process beside the next large buffer,
// which the allocator maps afresh. Zero-filled; huge pages where the system has them.
#include <cstddef>

namespace arrays {

// Throws std::bad_alloc when the system has no memory left.
void *map_page_buffer(std::size_t bytes);
void unmap_page_buffer(void *buffer, std::size_t bytes);

// Arrays of at least this many bytes get a page buffer.
inline constexpr std::size_t page_buffer_threshold = std::size_t(1) << 20;

} // namespace arrays
