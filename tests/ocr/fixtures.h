#pragma once
// Test fixtures: images from ASCII art ('#' ink, '.' background), one string per row.
// This is the only place that turns rows into the engine's column-major layout.
#include <cstdlib>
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

// Randomised tests run a bounded number of rounds from a fixed seed; OCR_FUZZ_SEED and
// OCR_FUZZ_ROUNDS turn them into a longer fuzz run by hand.
struct FuzzPlan {
    unsigned seed;
    int rounds;
};

inline FuzzPlan fuzz_plan(unsigned default_seed, int default_rounds)
{
    const char *seed = std::getenv("OCR_FUZZ_SEED");
    const char *rounds = std::getenv("OCR_FUZZ_ROUNDS");
    return {seed ? unsigned(std::strtoul(seed, nullptr, 10)) : default_seed,
            rounds ? std::atoi(rounds) : default_rounds};
}

} // namespace fixtures
