// Small box-list builders shared by the engine tests.
#pragma once

#include <initializer_list>

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

inline arrays::rectarray box_list(std::initializer_list<arrays::rectangle> boxes)
{
    arrays::rectarray out;
    for (const arrays::rectangle &b : boxes)
        out.push(b);
    return out;
}

// A row of n boxes w wide and h high, with bottom edge y0, starting at x and
// spaced by pitch.
inline void push_row(arrays::rectarray &boxes, int n, int x, int y0, int w, int h, int pitch)
{
    for (int i = 0; i < n; i++)
        boxes.push(arrays::rectangle(x + i * pitch, y0, x + i * pitch + w, y0 + h));
}
