#pragma once
// Page statistics from the connected-component boxes: the split into characters, dots and
// large components, the x-height and the character, word and line spacing.
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"

namespace layout {

class CharStats {
public:
    int img_height = -1; // y1 of the background box
    int img_width = -1;  // x1 of the background box
    int xheight = -1;
    int char_spacing = -1;
    int word_spacing = -1;
    int line_spacing = -1;
    arrays::rectarray components; // every box of non-zero area, in label order
    arrays::rectarray char_boxes; // sorted by y0 once compute_spacing has run
    arrays::rectarray dots;
    arrays::rectarray large_boxes;

    CharStats() = default;
    // A copy carries the numbers and the three class lists; its component list starts empty.
    CharStats(const CharStats &other);
    CharStats &operator=(const CharStats &other);

    // boxes as made by label_bounding_boxes: element 0 is the background box.
    void classify_components(const arrays::rectarray &boxes);
    void compute_spacing();
    // x-height of any box list; -1 when it yields none.
    static int estimate_xheight(const arrays::rectarray &boxes);
};

// Appends, per box, the gap to its nearest neighbour to the right (hgaps) and below (vgaps);
// only gaps from 1 to 199 count.
void box_gaps(arrays::floatarray &hgaps, arrays::floatarray &vgaps, const arrays::rectarray &boxes);

// Bins 0 ... hi, counting the values strictly between lo and hi.
arrays::floatarray &histogram_range(arrays::floatarray &out, const arrays::floatarray &values, int lo, int hi);
// Bins 0 ... largest value; values must not be negative.
arrays::floatarray &histogram(arrays::floatarray &out, const arrays::floatarray &values);
// Gaussian smoothing in place, edges repeated.
void gauss1d(arrays::floatarray &a, float sigma);
// Local maxima of values (smoothed first when sigma > 0) at indices from start to below limit.
void find_peaks(arrays::intarray &peaks, const arrays::floatarray &values, int start, int limit, float sigma);

} // namespace layout
