/*
 * Keeps a private copy of a text, made by set_copy with new[]; moves hand the buffer over and
 * leave the source null, which ptr() also returns before any text is set.
 */
#pragma once
// Owning holder of a heap copy of a NUL-terminated text.
#include <cstring>
#include <utility>

namespace arrays {

template <class T>
class autofree;

template <>
class autofree<char> {
public:
    autofree() = default;
    autofree(const autofree &) = delete;
    autofree &operator=(const autofree &) = delete;
    autofree(autofree &&other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    autofree &operator=(autofree &&other) noexcept
    {
        if (this != &other) {
            delete[] text_;
            text_ = std::exchange(other.text_, nullptr);
        }
        return *this;
    }
    ~autofree() { delete[] text_; }

    void set_copy(const char *text)
    {
        // Copying before the delete lets text point into the buffer already held.
        char *copy = new char[std::strlen(text) + 1];
        std::strcpy(copy, text);
        delete[] text_;
        text_ = copy;
    }
    const char *ptr() const { return text_; }

private:
    char *text_ = nullptr;
};

} // namespace arrays
