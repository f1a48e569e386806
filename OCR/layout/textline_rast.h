// All text lines of a page: the line search over the character boxes that do
// not lie on obstacles, with each accepted line trimmed of tall boxes and
// widened by the free boxes and dots lying almost entirely inside it.
#pragma once

#include "layout/char_stats.h"
#include "layout/text_line.h"
#include "layout/textline_rast_basic.h"
#include "imgbase/arrays/autodel.h"

namespace layout {

class CTextlineRAST : public CTextlineRASTBasic {
public:
    float absorb_overlap;
    float tall_box_factor;
    int absorb_margin;
    int min_xheight;
    int page_xheight = 0; // the page's usual x-height, set by extract_lines
    arrays::rectarray dots;
    arrays::narray<bool> dots_used;
    arrays::narray<TextLine> lines;

    CTextlineRAST();
    void set_defaults();
    void extract_lines(arrays::narray<TextLine> &out, arrays::rectarray &obstacles, arrays::autodel<CharStats> &stats);

protected:
    void accept_line(StateId s) override;
};

} // namespace layout
