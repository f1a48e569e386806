// One text line found on a page.
#pragma once

#include "imgbase/arrays/rectangle.h"

namespace layout {

struct TextLine {
    float baseline_offset = 0.0f; // baseline y at x = 0
    float slope = 0.0f;
    float descender_depth = 0.0f;
    int xheight = 0;
    arrays::rectangle bbox;
};

} // namespace layout
