#pragma once
// Text regions of a page from the layout engine's label image.
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

#include <vector>

namespace recognition {

// The region key of one label-image value: column code and 256-line run, or
// 0 for everything that is not in a numbered column (background, separators,
// leftover ink, zones outside the columns).
int RegionKey(int labelValue);

struct RegionExtractor {
    std::vector<int> numbers;  // region number by region key, 0 = no region
    arrays::rectarray boxes;   // box k bounds region k; box 0 the pixels in no region; empty without regions

    // The region number of a label-image value, 0 = in no region.
    int Region(int labelValue) const
    {
        const int key = RegionKey(labelValue);
        return key < int(numbers.size()) ? numbers[size_t(key)] : 0;
    }
};

// Fills numbers and boxes: regions numbered from 1 in ascending key order.
void decode_layout_regions(RegionExtractor& extractor, const arrays::intarray& labelImage);

}  // namespace recognition
