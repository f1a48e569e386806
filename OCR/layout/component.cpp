/*
 * Keeps each component's parameters as text and turns them into numbers only when they are read.
 * pdef must come first: it stores the default, lets the environment replace it and reports the
 * result. pgetf then parses the stored text at each call, pget narrows that value to int, and the
 * free functions forward a ParamRef to its owner.
 */
#include "layout/component.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <typeinfo>

#include "imgbase/arrays/error.h"

namespace layout {

namespace {

// Parameter texts are read with a '.' decimal point whatever locale the host program set.
bool parse_c_number(const char *text, double &value)
{
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    char *end = nullptr;
    value = strtod_l(text, &end, c_locale);
    // Text after a leading number is ignored, while text with no number, infinities, NaN and
    // overflowing values are refused.
    return end != text && std::isfinite(value);
}

} // namespace

IComponent::IComponent()
{
    const char *pattern = std::getenv("verbose_params");
    if (!pattern)
        verbose_pattern_ = "%%%"; // contained in no key
    else if (std::strcmp(pattern, "1") == 0)
        verbose_pattern_ = ""; // contained in every key
    else
        verbose_pattern_ = pattern;
}

IComponent::~IComponent() = default;

const char *IComponent::component_name()
{
    // While a constructor runs, typeid gives the class under construction, so parameters defined
    // there get that class's name in their environment key, not a derived one's.
    return typeid(*this).name();
}

void IComponent::pdef(const char *name, double default_value, const char *help)
{
    char default_text[64];
    // %g keeps six significant digits, so a default with more is rounded before it is ever read
    // back.
    std::snprintf(default_text, sizeof default_text, "%g", default_value);
    if (name[0] == '%')
        arrays::throw_formatted("pdef: %s must not start with %%", name);
    if (param_table_.find(name))
        arrays::throw_formatted("pdefs: %s: parameter already defined", name);
    param_table_.at(name) = default_text;

    const char *component = component_name();
    std::string key = std::string(component ? component : "") + "_" + name;
    bool altered = false;
    if (const char *override_text = std::getenv(key.c_str())) {
        // The texts are compared, not the numbers: an override of 3.0 for a default of 3 counts as
        // altered. A malformed override is stored here and throws only when read.
        altered = std::strcmp(override_text, default_text) != 0;
        param_table_.at(name) = override_text;
    }
    if (!printed_keys_.find(key.c_str())) {
        const char *value = param_table_.at(name).c_str();
        if (altered && std::strcmp(verbose_pattern(), "?") == 0)
            std::fprintf(stderr, "param altered %s=%s # %s\n", key.c_str(), value, help);
        else if (key.find(verbose_pattern()) != std::string::npos)
            std::fprintf(stderr, "param default %s=%s # %s\n", key.c_str(), value, help);
        printed_keys_.at(key.c_str()) = true;
    }
}

double IComponent::pgetf(const char *name)
{
    arrays::strg<char> *text = param_table_.find(name);
    if (!text)
        arrays::throw_formatted("pget: %s: no such parameter", name);
    double value = 0.0;
    if (!parse_c_number(text->c_str(), value))
        arrays::throw_formatted("pgetf: %s=%s: bad number format", name, text->c_str());
    return value;
}

int IComponent::pget(const char *name)
{
    // Truncation is toward zero, 2.9 to 2 and -2.9 to -2, and comes before the range check.
    double value = std::trunc(pgetf(name));
    // Out of the int range would be undefined to convert: reported like any unreadable value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        arrays::throw_formatted("pgetf: %s=%s: bad number format", name, param_table_.find(name)->c_str());
    return static_cast<int>(value);
}

double pgetf(const ParamRef &ref)
{
    return ref.owner->pgetf(ref.name);
}

int pget(const ParamRef &ref)
{
    return ref.owner->pget(ref.name);
}

} // namespace layout
