// The entry of the layout engine: one grey page in, its label image out.
#pragma once

#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"
#include "layout/component.h"

namespace layout {

class ISegmentPage : public IComponent {
public:
    // out becomes the label image of page (same dimensions); page is not changed.
    virtual void label_page(arrays::intarray &out, arrays::bytearray &page) = 0;
};

class SegmentPageByRAST : public ISegmentPage {
public:
    SegmentPageByRAST();
    const char *component_name() override { return "segrast"; }
    void label_page(arrays::intarray &out, arrays::bytearray &page) override;
    // Extra obstacles take part in the rulings and keep text lines from
    // crossing them; boxes reaching outside the page are clipped to it.
    void label_page_with_obstacles(arrays::intarray &out, arrays::bytearray &page,
                                   arrays::rectarray &extra_obstacles);

private:
    ParamRef max_results;
    ParamRef gap_factor;
    ParamRef use_four_line_model;
    ParamRef all_pixels;
};

// A new segmenter on the heap; the caller deletes it.
ISegmentPage *create_rast_segmenter();

// The levels binarize_page makes ink: those on the far side of the mid-level from the
// page's background.
imgbase::InkLevels ink_levels_of(const arrays::bytearray &page);
// 255 for ink, 0 for background, in place.
void binarize_page(arrays::bytearray &page);
// The same into out, which takes the page's shape.
void binarize_page(arrays::bytearray &out, const arrays::bytearray &page);

} // namespace layout
