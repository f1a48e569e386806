#pragma once
// Configurable engine components: named numeric parameters with defaults and help texts,
// each overridable by the environment variable <component name>_<parameter name>.
#include "imgbase/arrays/strg.h"
#include "imgbase/arrays/strhash.h"

namespace layout {

class IComponent {
public:
    IComponent();
    virtual const char *component_name();
    virtual ~IComponent();

    // Defines a parameter; reads its environment override and prints the line that
    // "verbose_params" asks for.
    void pdef(const char *name, double default_value, const char *help);
    double pgetf(const char *name);
    int pget(const char *name);

    const char *verbose_pattern() const { return verbose_pattern_.c_str(); }

private:
    arrays::strg<char> verbose_pattern_;
    arrays::strhash<arrays::strg<char>> param_table_;
    arrays::strhash<bool> printed_keys_;
};

// A component's handle on one of its parameters; the name has static lifetime.
struct ParamRef {
    IComponent *owner = nullptr;
    const char *name = nullptr;

    ParamRef() = default;
    ParamRef(IComponent *owner_, const char *name_, double default_value, const char *help)
        : owner(owner_), name(name_)
    {
        owner->pdef(name, default_value, help);
    }
};

double pgetf(const ParamRef &ref);
int pget(const ParamRef &ref);

} // namespace layout
