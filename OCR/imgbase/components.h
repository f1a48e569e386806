#pragma once
// Connected components of a two-level image and their bounding boxes.
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

#include <cstdint>
#include <vector>

namespace imgbase {

// Labels the non-zero pixels of image in place (8-connected unless four_connected),
// numbering components from 1 in ascending order of their union-find roots.
// Returns 1 + the number of components.
int label_components(arrays::intarray &image, bool four_connected = false);

// Renumbers every value other than 0 and 0xffffff to start, start + 1, ... in ascending
// order of the old values. Returns start + the number of distinct renumbered values.
int compact_labels(arrays::intarray &image, int start);

// boxes[v] = bounding box of the pixels labelled v, for v = 0 ... largest label;
// no boxes when the largest label is 0 or below, or the map is empty.
void label_bounding_boxes(arrays::rectarray &boxes, const arrays::intarray &labels);

// The boxes label_components and label_bounding_boxes give for the page's ink, in the same
// order, without a label image: a page costs memory for its ink runs only.
void label_component_boxes(arrays::rectarray &boxes, const arrays::bytearray &page, const InkLevels &ink,
                           bool four_connected = false);

// The same for the pixels of a label image that hold value.
void label_component_boxes(arrays::rectarray &boxes, const arrays::intarray &labels, int value,
                           bool four_connected = false);

// A vertical run of ink: rows y0 to y1 - 1 of one column.
struct Run {
    int y0, y1;
};

// The ink runs of an image, column by column and top down within a column.
struct InkRuns {
    std::vector<Run> runs;
    std::vector<int64_t> column_start; // runs of column x: column_start[x] to column_start[x + 1] - 1
};

// The runs of the page's ink, and each run's component: component[r] of
// run r, numbered from 1 as label_components numbers them. Returns the
// number of components.
int label_component_runs(InkRuns &runs, std::vector<int> &component, const arrays::bytearray &page,
                         const InkLevels &ink, bool four_connected = false);

} // namespace imgbase
