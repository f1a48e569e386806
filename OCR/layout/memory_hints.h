// Hints to the system about the engine's memory (Linux with glibc; elsewhere
// they do nothing).
#pragma once

#include <cstddef>

namespace layout {

// Page-sized buffers are touched once from end to end; asking for huge pages
// before the first touch saves most of the page faults.
void prefer_huge_pages(void *data, std::size_t bytes);

// Gives the free pages of the heap back to the system. The searches free many
// small blocks that the allocator would otherwise keep beside the label image.
void release_free_memory();

} // namespace layout
