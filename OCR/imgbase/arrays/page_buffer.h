#pragma once
// Buffers with whole pages of their own, for the large arrays of a page's
// segmentation. Freed, they go back to the system at once; from the general
// heap they would often stay in the process beside the next large buffer,
// which the allocator maps afresh. Zero-filled; huge pages where the system
// has them. Header-only, like the arrays.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <new>
#include <vector>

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

// Keeps the first old_bytes; the system moves the pages instead of copying
// them, and the new part stays untouched (zero) until written.
inline void *grow_page_buffer(void *buffer, std::size_t old_bytes, std::size_t new_bytes)
{
    void *grown = ::mremap(buffer, old_bytes, new_bytes, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    ::madvise(grown, new_bytes, MADV_HUGEPAGE);
#endif
    return grown;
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

inline void *grow_page_buffer(void *buffer, std::size_t old_bytes, std::size_t new_bytes)
{
    void *grown = ::operator new(new_bytes);
    std::memcpy(grown, buffer, old_bytes);
    ::operator delete(buffer);
    return grown;
}
#endif

// Memory for the many small blocks of one search. Blocks come in sizes of
// powers of two; a freed block goes on the list of its size and is the next
// one handed out, while still warm in the cache. Fresh blocks are cut in order
// from regions of 2 MB, which go back to the system all at once with this
// object: the general heap would keep what a search held at its peak. A large
// block gets a mapping of its own, returned when freed. Blocks cut in order
// start at multiples of the smallest size only; a block that must be aligned
// beyond that comes from the general heap.
class PageMemory : public std::pmr::memory_resource {
public:
    PageMemory() = default;
    PageMemory(const PageMemory &) = delete;
    PageMemory &operator=(const PageMemory &) = delete;
    ~PageMemory() override
    {
        for (void *region : regions_)
            unmap_page_buffer(region, region_bytes);
    }

private:
    static constexpr std::size_t region_bytes = std::size_t(2) << 20;
    static constexpr int smallest_class = 4; // 16 bytes
    static constexpr int own_mapping_class = 19; // 512 KB

    struct FreeBlock {
        FreeBlock *next;
    };
    std::vector<void *> regions_;
    FreeBlock *free_[own_mapping_class] = {};
    char *next_ = nullptr;
    std::size_t left_ = 0;

    static bool from_heap([[maybe_unused]] std::size_t alignment)
    {
#if defined(__SANITIZE_ADDRESS__)
        // Blocks of their own, so that the address sanitizer sees every overrun.
        return true;
#else
        return alignment > (std::size_t(1) << smallest_class);
#endif
    }

    static int size_class(std::size_t bytes)
    {
        int c = smallest_class;
        while ((std::size_t(1) << c) < bytes)
            c++;
        return c;
    }

    void *do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (from_heap(alignment))
            return ::operator new(bytes, std::align_val_t(alignment));
        const int c = size_class(bytes);
        if (c >= own_mapping_class)
            return map_page_buffer(bytes);
        if (FreeBlock *block = free_[c]) {
            free_[c] = block->next;
            return block;
        }
        const std::size_t size = std::size_t(1) << c;
        if (size > left_) {
            // What is left of the old region is too small for any block this size.
            regions_.reserve(regions_.size() + 1);
            next_ = static_cast<char *>(map_page_buffer(region_bytes));
            regions_.push_back(next_);
            left_ = region_bytes;
        }
        void *block = next_;
        next_ += size;
        left_ -= size;
        return block;
    }

    void do_deallocate(void *block, std::size_t bytes, std::size_t alignment) override
    {
        if (from_heap(alignment)) {
            ::operator delete(block, bytes, std::align_val_t(alignment));
            return;
        }
        const int c = size_class(bytes);
        if (c >= own_mapping_class) {
            unmap_page_buffer(block, bytes);
            return;
        }
        free_[c] = ::new (block) FreeBlock{free_[c]};
    }

    bool do_is_equal(const std::pmr::memory_resource &other) const noexcept override { return this == &other; }
};

} // namespace arrays
