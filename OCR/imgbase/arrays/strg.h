#pragma once
// Growable 8-bit text: the characters followed by a NUL, and the length.
#include "imgbase/arrays/narray.h"

namespace arrays {

template <class C>
class strg {
public:
    strg() = default;
    strg(const C *text) { append_chars(text, 0, max_count); }
    strg(const strg &other) : chars_(other.chars_), length_(other.length_) {}
    virtual ~strg() = default;

    strg &operator=(const strg &other) { return *this = other.c_str(); }
    // The old buffer stays alive until the new text is in: a string may be assigned its own text.
    strg &operator=(const C *text)
    {
        narray<C> old;
        old.take(chars_);
        length_ = 0;
        append_chars(text, 0, max_count);
        return *this;
    }

    virtual strg &append_chars(const C *text, int start, int count)
    {
        for (int64_t i = start; i < int64_t(start) + count && text[i] != 0; i++) {
            if (length_ == 0) {
                chars_.clear();
                chars_.push(text[i]);
            } else {
                chars_[length_] = text[i];
            }
            chars_.push(0);
            length_++;
        }
        return *this;
    }

    const C *c_str() const
    {
        static const C nothing[1] = {0};
        return length_ > 0 ? chars_.data : nothing;
    }
    operator const C *() const { return c_str(); }
    int length() const { return length_; }

private:
    static constexpr int max_count = 0x7fffffff;
    narray<C> chars_;
    int length_ = 0;
};

} // namespace arrays
