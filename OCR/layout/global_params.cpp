/*
 * Defines the diagnostic switches, which take their values from the environment once during static
 * initialisation, and the component registry.
 */
#include "layout/global_params.h"

namespace layout {

namespace {

// A set variable without leading digits reads as 0, not as unset_value.
int env_int(const char *name, int unset_value)
{
    const char *text = std::getenv(name);
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : unset_value;
}

} // namespace

GlobalParam<bool> fatal_unknown_params{"fatal_unknown_params", "unknown parameters for a class are a fatal error",
                                       env_int("fatal_unknown_params", 1) != 0};
GlobalParam<const char *> debug_segm{"debug_segm", "output segmentation file",
                                     std::getenv("debug_segm") ? std::getenv("debug_segm") : ""};
GlobalParam<int> debug_layout{"debug_layout", "print the intermediate results to stdout",
                              env_int("debug_layout", 0)};

std::FILE *verbose_stream()
{
    // Read again at each call, unlike the switches above, so a later change of the variable takes
    // effect.
    int verbose = env_int("verbose", 0);
    if (verbose == 0)
        return nullptr;
    return verbose == 2 ? stderr : stdout;
}

arrays::strhash<IComponentConstructor> &component_registry()
{
    // Built on the first call, so static initialisers elsewhere can use it in whatever order they
    // run.
    static arrays::strhash<IComponentConstructor> registry;
    return registry;
}

} // namespace layout
