#pragma once
// Test fixtures: images from ASCII art ('#' ink, '.' background), one string per row.
// This is the only place that turns rows into the engine's column-major layout.
#include <functional>
#include <string>
#include <vector>

#include "imgbase/arrays/error.h"
#include "imgbase/arrays/narray.h"

namespace fixtures {

inline arrays::intarray image_from_rows(const std::vector<std::string> &rows)
{
    int h = static_cast<int>(rows.size()), w = h ? static_cast<int>(rows[0].size()) : 0;
    arrays::intarray image(w, h);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            image(x, y) = rows[y][x] == '#' ? 1 : 0;
    return image;
}

inline std::string thrown_text(const std::function<void()> &f)
{
    try {
        f();
    } catch (const arrays::Error &e) {
        return e.what();
    }
    return "(nothing thrown)";
}

} // namespace fixtures
