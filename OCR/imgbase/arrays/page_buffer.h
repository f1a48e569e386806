#pragma once
// Buffers with whole pages of their own, for the large arrays of a page's
// segmentation. Freed, they go back to the system at once; from the general
// heap they would often stay in the process beside the next large buffer,
// which the allocator maps afresh. Zero-filled; huge pages where the system
// has them. Header-only, like the arrays.
#include <cstddef>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace arrays {

// Arrays of at least this many bytes get a page buffer.
inline constexpr std::size_t page_buffer_threshold = std::size_t(1) << 20;

#if defined(__linux__)
// Throws std::bad_alloc when the system has no memory left.
inline void *map_page_buffer(std::size_t bytes)
{
    void *buffer = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    ::madvise(buffer, bytes, MADV_HUGEPAGE); // advice only
#endif
    return buffer;
}

inline void unmap_page_buffer(void *buffer, std::size_t bytes)
{
    if (buffer)
        ::munmap(buffer, bytes);
}
#else
inline void *map_page_buffer(std::size_t bytes)
{
    return ::operator new(bytes);
}

inline void unmap_page_buffer(void *buffer, std::size_t)
{
    ::operator delete(buffer);
}
#endif

} // namespace arrays
