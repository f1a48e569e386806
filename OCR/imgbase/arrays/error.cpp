/*
 * Formats a message into a stack buffer, which Error copies before the frame is unwound.
 */
#include "imgbase/arrays/error.h"

#include <cstdarg>
#include <cstdio>

namespace arrays {

void throw_formatted(const char *format, ...)
{
    char buffer[1000];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    throw Error(buffer);
}

} // namespace arrays
