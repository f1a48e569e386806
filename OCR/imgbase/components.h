#pragma once
// Connected components of a two-level image and their bounding boxes.
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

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

// A vertical run of a component's pixels: rows y0 to y1 - 1 of column x.
struct ComponentRun {
    int x, y0, y1;
    int component; // from 1, numbered as label_components numbers them
};

// The runs of the page's ink, column by column and top down; returns the
// number of components.
int label_component_runs(std::vector<ComponentRun> &runs, const arrays::bytearray &page, const InkLevels &ink,
                         bool four_connected = false);

} // namespace imgbase
