/*
 * Holds a single heap object and deletes it on destruction; ownership passes on by move
 * construction or through move(), which empties the holder, and dereferencing goes through
 * checked(), which throws on null.
 */
#pragma once
// Owning pointer: assigning a new object deletes the old one.
#include <utility>

#include "imgbase/arrays/error.h"

namespace arrays {

template <class T>
class autodel {
public:
    autodel() = default;
    explicit autodel(T *object) : object_(object) {}
    autodel(const autodel &) = delete;
    autodel &operator=(const autodel &) = delete;
    autodel(autodel &&other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~autodel() { delete object_; }

    autodel &operator=(T *object)
    {
        // Assigning the pointer already held must change nothing, or the object would be deleted
        // and still kept.
        if (object != object_) {
            delete object_;
            object_ = object;
        }
        return *this;
    }

    T &operator*() const { return *checked(); }
    T *operator->() const { return checked(); }
    T *ptr() const { return object_; }
    T *move() { return std::exchange(object_, nullptr); }

private:
    T *object_ = nullptr;

    T *checked() const
    {
        if (!object_)
            fail("autodel: attempt to dereference null smartpointer");
        return object_;
    }
};

} // namespace arrays
