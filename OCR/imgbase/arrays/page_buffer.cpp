/*
 * Obtains large buffers straight from the system on Linux and through the global operator new
 * elsewhere, and returns them the same way.
 */
#include "imgbase/arrays/page_buffer.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace arrays {

#if defined(__linux__)
void *map_page_buffer(std::size_t bytes)
{
    void *buffer = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure as MAP_FAILED, not null, so a null test would miss it.
    if (buffer == MAP_FAILED)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    ::madvise(buffer, bytes, MADV_HUGEPAGE); // advice only
#endif
    return buffer;
}

void unmap_page_buffer(void *buffer, std::size_t bytes)
{
    if (buffer)
        ::munmap(buffer, bytes);
}
#else
void *map_page_buffer(std::size_t bytes)
{
    return ::operator new(bytes);
}

void unmap_page_buffer(void *buffer, std::size_t)
{
    ::operator delete(buffer);
}
#endif

} // namespace arrays
