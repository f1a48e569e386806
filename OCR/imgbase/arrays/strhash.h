/*
 * Maps texts to values of type T with linear probing. Both find and at go through probe; find
 * reports a missing key as nullptr, while at inserts it with a default value, growing the table
 * first when it is half full. Growth rehashes into a fresh table and takes over its buffer, so
 * pointers and references to values do not outlast it.
 */
#pragma once
// Open-addressing hash table keyed by NUL-terminated 8-bit texts. Kept at most half full;
// grows 3 -> 5 -> 9 -> 17 -> 33 slots.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "imgbase/arrays/autofree.h"
#include "imgbase/arrays/narray.h"

namespace arrays {

// Slot of a key in a table of n slots.
inline unsigned strhash_slot(const char *key, int n)
{
    double h = 0.0;
    // Reading characters as signed gives bytes above 127 the same slot whether plain char is
    // signed or not.
    for (const char *p = key; *p; p++)
        h = h * 1.2900835239084023 + static_cast<signed char>(*p) * 0.209384902384;
    // Long keys push h past the 64-bit range: wrap it there instead of converting out of range.
    double t = std::trunc(h);
    if (!std::isfinite(t))
        t = 0.0;
    const double two64 = 18446744073709551616.0;
    t = std::fmod(t, two64);
    // fmod leaves t within two64 of zero, still too wide for int64_t: 2^63 becomes -2^63 here,
    // which has the same low 32 bits.
    if (t >= two64 / 2)
        t -= two64;
    else if (t < -two64 / 2)
        t += two64;
    uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
    return low % static_cast<unsigned>(n);
}

template <class T>
class strhash {
public:
    struct kvp {
        autofree<char> key;
        T value{};
    };

    strhash() { table_.resize(3); }

    int size() const { return static_cast<int>(table_.length()); }
    int keys_in_use() const { return used_; }

    T *find(const char *key)
    {
        int slot = probe(key);
        if (!table_[slot].key.ptr())
            return nullptr;
        return &table_[slot].value;
    }

    T &at(const char *key)
    {
        for (;;) {
            int slot = probe(key);
            if (table_[slot].key.ptr())
                return table_[slot].value;
            // Integer division sets the limit: 3 slots hold one key, so a second key grows the
            // table to 5 and a third to 9.
            if (used_ < size() / 2) {
                used_++;
                table_[slot].key.set_copy(key);
                return table_[slot].value;
            }
            grow(next_size(size()) - size());
        }
    }
    T &operator[](const char *key) { return at(key); }

    void grow(int extra)
    {
        if (extra < 0) {
            std::fprintf(stderr, "%s:%d FAILED ASSERT %s\n", "OCR\\imgbase\\arrays\\hash", 325, "n>=0");
            std::abort();
        }
        int n = size() + extra;
        if (n < 3)
            n = 3;
        strhash fresh(n);
        // A key's slot depends on the table size, so each key is inserted anew instead of keeping
        // its index.
        for (int64_t i = 0; i < table_.length(); i++)
            if (table_[i].key.ptr())
                fresh.at(table_[i].key.ptr()) = table_[i].value;
        table_.take(fresh.table_);
        used_ = fresh.used_;
    }

private:
    narray<kvp> table_;
    int used_ = 0;

    explicit strhash(int n) { table_.resize(n); }

    static int next_size(int n)
    {
        int p = 1;
        while (p <= n)
            p *= 2;
        return p + 1;
    }

    // The slot holding key, or else the first empty slot on its probe path.
    int probe(const char *key)
    {
        if (!key)
            fail("key value reserved for hash table implementation");
        int n = size();
        unsigned start = strhash_slot(key, n);
        for (int i = 0; i < n; i++) {
            int slot = static_cast<int>((start + static_cast<unsigned>(i)) % static_cast<unsigned>(n));
            const char *k = table_[slot].key.ptr();
            // Keys are never removed, so an empty slot proves the key is not further along.
            if (!k || std::strcmp(k, key) == 0)
                return slot;
        }
        fail("internal error: no empty hash bucket found");
    }
};

} // namespace arrays
