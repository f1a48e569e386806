#pragma once
// The engine's error: an 8-bit message text owned by the thrown object, so errors
// raised on several worker threads never share a buffer.
#include <exception>
#include <string>

namespace arrays {

class Error : public std::exception {
public:
    explicit Error(std::string text) : text_(std::move(text)) {}
    const char *what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

[[noreturn]] inline void fail(const char *text) { throw Error(text); }

// printf-style message, cut at 999 characters.
[[noreturn]] void throw_formatted(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace arrays
