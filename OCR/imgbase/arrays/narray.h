#pragma once
// n-dimensional array of one to four dimensions. A two-dimensional element (x, y) is
// data[x * d1 + y]: images are stored column by column (d0 = width, d1 = height).
//
// Element access always checks the rank. With OCR_CHECK_RANGE defined (Debug, tests,
// fuzzing) it also checks every index and throws "narray: index out of range".
// Hot loops should validate once and then walk `data` directly.
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "imgbase/arrays/error.h"
#include "imgbase/arrays/page_buffer.h"

namespace arrays {

// Capacity chosen when a list grows: the first of 1, 2, 4, 7, 11, 17, 26, ... above m.
inline int64_t grown(int64_t m)
{
    int64_t c = 1;
    while (c <= m)
        c = static_cast<int64_t>(static_cast<double>(c) * 1.5) + 1;
    return c;
}

inline constexpr int64_t narray_assign_threshold = 999999999;

template <class T>
class narray {
public:
    T *data = nullptr;
    int64_t allocated = 0;
    int64_t total = 0;
    int dims[5] = {0, 0, 0, 0, 0};

    narray() = default;
    explicit narray(int d0, int d1 = 0, int d2 = 0, int d3 = 0) { resize(d0, d1, d2, d3); }
    // Copies of objects holding arrays copy without the size threshold.
    narray(const narray &other) { copy_from(other); }
    narray(narray &&other) noexcept { take_from(other); }
    ~narray() { release(data, allocated); }

    narray &operator=(const narray &other)
    {
        if (other.total > narray_assign_threshold)
            fail("narray assign larger than threshold");
        if (this != &other)
            copy_from(other);
        return *this;
    }
    narray &operator=(narray &&other) noexcept
    {
        if (this != &other) {
            release(data, allocated);
            data = nullptr;
            take_from(other);
        }
        return *this;
    }

    int rank() const
    {
        for (int i = 1; i < 5; i++)
            if (dims[i] == 0)
                return i;
        return 0;
    }
    int dim(int i) const { return dims[i]; }
    int64_t length() const { return total; }

    T &operator()(int64_t i) { return data[index1(i)]; }
    const T &operator()(int64_t i) const { return data[index1(i)]; }
    T &operator[](int64_t i) { return data[index1(i)]; }
    const T &operator[](int64_t i) const { return data[index1(i)]; }
    T &operator()(int x, int y) { return data[index2(x, y)]; }
    const T &operator()(int x, int y) const { return data[index2(x, y)]; }

    T *begin() { return data; }
    T *end() { return data + total; }
    const T *begin() const { return data; }
    const T *end() const { return data + total; }

    void dealloc()
    {
        release(data, allocated);
        data = nullptr;
        allocated = 0;
        total = 0;
        dims[0] = 0;
    }

    void resize(int d0, int d1 = 0, int d2 = 0, int d3 = 0) { setdims_(d0, d1, d2, d3); }

    // Empty list again, keeping the buffer for reuse.
    void clear()
    {
        dims[0] = 0;
        dims[1] = 0;
        total = 0;
    }

    void reserve(int64_t k)
    {
        if (allocated >= total + k)
            return;
        int64_t n = grown(total + k);
        if (grows_raw(n)) {
            grow_raw(n);
            return;
        }
        T *fresh = allocate(n);
        if constexpr (std::is_trivially_copyable_v<T>) {
            copy_bytes_to(fresh);
        } else {
            for (int64_t i = 0; i < total; i++)
                fresh[i] = std::move(data[i]);
        }
        release(data, allocated);
        data = fresh;
        allocated = n;
    }

    void push(const T &value)
    {
        check_list();
        T copy = value; // value may live in this array's buffer
        reserve(1);
        data[dims[0]] = std::move(copy);
        dims[0]++;
        total = dims[0];
    }

    T &pop()
    {
        check_list();
        if (dims[0] == 0)
            fail("pop of empty list");
        dims[0]--;
        total = dims[0];
        return data[dims[0]];
    }

    // Shape step behind resize and assignment. Reallocates whenever the new size
    // exceeds the current total (not the capacity); contents are not preserved then.
    void setdims_(int d0, int d1 = 0, int d2 = 0, int d3 = 0)
    {
        if (d0 < 0 || d1 < 0 || d2 < 0 || d3 < 0)
            fail("narray: negative size");
        int64_t n = int64_t(d0) * max1(d1) * max1(d2) * max1(d3);
        if (total < n) {
            release(data, allocated);
            data = nullptr;
            allocated = 0;
            data = allocate(n); // numbers uninitialised, class elements default-constructed
            allocated = n;
        }
        total = n;
        dims[0] = d0;
        dims[1] = d1;
        dims[2] = d2;
        dims[3] = d3;
        dims[4] = 0;
        if (total > allocated)
            fail("bad setdims_ (internal error)");
    }

    // Takes other's buffer and shape, leaving other empty.
    void take(narray &other)
    {
        if (this == &other)
            return;
        release(data, allocated);
        data = nullptr;
        take_from(other);
    }

private:
    static int64_t max1(int d) { return d > 0 ? d : 1; }

    static bool on_own_pages(int64_t n)
    {
        return std::is_trivially_destructible_v<T> && uint64_t(n) * sizeof(T) >= page_buffer_threshold;
    }

    // A list of plain values on its own pages grows without constructing its
    // spare slots: they are only ever written by push, and untouched pages
    // cost neither time nor memory.
    static bool grows_raw(int64_t n) { return std::is_trivially_copyable_v<T> && on_own_pages(n); }

    void grow_raw(int64_t n)
    {
        void *fresh;
        if (on_own_pages(allocated)) {
            fresh = grow_page_buffer(data, size_t(allocated) * sizeof(T), size_t(n) * sizeof(T));
        } else {
            fresh = map_page_buffer(size_t(n) * sizeof(T));
            copy_bytes_to(fresh);
            release(data, allocated);
        }
        data = static_cast<T *>(fresh);
        allocated = n;
    }

    // Plain values move by their bytes.
    void copy_bytes_to(void *fresh) const
    {
        if (total > 0)
            std::memcpy(fresh, static_cast<const void *>(data), size_t(total) * sizeof(T));
    }

    static T *allocate(int64_t n)
    {
        if (!on_own_pages(n))
            return new T[n];
        T *p = static_cast<T *>(map_page_buffer(size_t(n) * sizeof(T)));
        std::uninitialized_default_construct_n(p, n);
        return p;
    }

    static void release(T *p, int64_t n)
    {
        if (!on_own_pages(n))
            delete[] p;
        else
            unmap_page_buffer(p, size_t(n) * sizeof(T));
    }

    void check_list() const
    {
        if (dims[1] != 0)
            fail("attempt to use narray list operation with rank!=1");
    }

    int64_t index1(int64_t i) const
    {
        if (dims[1] != 0)
            fail("narray: bad rank");
#ifdef OCR_CHECK_RANGE
        if (i < 0 || i >= total)
            fail("narray: index out of range");
#endif
        return i;
    }

    int64_t index2(int x, int y) const
    {
        if (dims[2] != 0)
            fail("narray: bad rank");
#ifdef OCR_CHECK_RANGE
        if (x < 0 || x >= dims[0] || y < 0 || y >= dims[1])
            fail("narray: index out of range");
#endif
        return int64_t(x) * dims[1] + y;
    }

    void copy_from(const narray &other)
    {
        setdims_(other.dims[0], other.dims[1], other.dims[2], other.dims[3]);
        for (int64_t i = 0; i < total; i++)
            data[i] = other.data[i];
    }

    void take_from(narray &other)
    {
        data = other.data;
        allocated = other.allocated;
        total = other.total;
        for (int i = 0; i < 5; i++)
            dims[i] = other.dims[i];
        other.data = nullptr;
        other.allocated = 0;
        other.total = 0;
        other.dims[0] = 0;
    }
};

template <class T>
void narray_assign(narray<T> &dest, const narray<T> &src)
{
    if (&dest == &src)
        return;
    dest.setdims_(src.dims[0], src.dims[1], src.dims[2], src.dims[3]);
    for (int64_t i = 0; i < dest.total; i++)
        dest.data[i] = src.data[i];
}

template <class T>
void take(narray<T> &dest, narray<T> &src)
{
    dest.take(src);
}

template <class T, class U>
void resize_like(narray<T> &dest, const narray<U> &src)
{
    int r = src.rank();
    if (r > 4)
        fail("bad rank");
    if (r == 0) {
        dest.dealloc();
        return;
    }
    int d[4] = {0, 0, 0, 0};
    for (int i = 0; i < r; i++)
        d[i] = src.dims[i];
    dest.resize(d[0], d[1], d[2], d[3]);
}

template <class T, class U>
bool samedims(const narray<T> &a, const narray<U> &b)
{
    if (a.rank() != b.rank())
        return false;
    for (int i = 0; i < a.rank(); i++)
        if (a.dims[i] != b.dims[i])
            return false;
    return true;
}

struct rectangle;

using bytearray = narray<unsigned char>;
using intarray = narray<int>;
using floatarray = narray<float>;
using shortarray = narray<short>;
using rectarray = narray<rectangle>;

} // namespace arrays
