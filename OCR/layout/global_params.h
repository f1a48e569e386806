#pragma once
// Process-wide diagnostic switches, read from the environment at start-up, and the
// component registry. Each switch is reported at most once per process when "verbose" asks.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imgbase/arrays/strhash.h"

namespace layout {

class IComponent;

template <class T>
struct GlobalParam {
    const char *name;
    const char *help;
    T value;
    std::atomic_flag printed = ATOMIC_FLAG_INIT;
};

// "unknown parameters for a class are a fatal error": kept, consulted by nothing.
extern GlobalParam<bool> fatal_unknown_params;
// Only reported; the text is empty when the variable is unset.
extern GlobalParam<const char *> debug_segm;
// Non-zero: the segmenter prints its line and column boxes after each page.
extern GlobalParam<int> debug_layout;

// Where "verbose" sends reports: nullptr when silent, stderr for 2, stdout otherwise.
std::FILE *verbose_stream();

template <class T>
void log_global_param(GlobalParam<T> &param, const char *format, T value)
{
    std::FILE *stream = verbose_stream();
    if (!stream || param.printed.test_and_set())
        return;
    char value_text[1000];
    std::snprintf(value_text, sizeof value_text, format, value);
    std::string line = std::string("param ") + param.name + "=" + value_text + " # " + param.help + "\n";
    std::fputs(line.c_str(), stream); // one write, so reports of parallel pages never interleave
}

// A trace point that prints nothing.
template <class T>
void trace(const char * /*channel*/, const char * /*format*/, T /*value*/)
{
}

using IComponentConstructor = IComponent *(*)();

// Name -> constructor. Nothing registers in it; it exists for components made by name.
arrays::strhash<IComponentConstructor> &component_registry();

} // namespace layout
