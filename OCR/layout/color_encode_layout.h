#pragma once

#include <vector>
// Paints the label image: one integer per page pixel carrying its text column and line,
// with fixed values for background, column separators, rulings, images and other ink.
#include "imgbase/arrays/narray.h"
#include "imgbase/arrays/rectangle.h"
#include "imgbase/ink_levels.h"

namespace layout {

inline constexpr int MAX_COLS = 30;

namespace label {
inline constexpr int background = 0xffffff;
inline constexpr int separator = 0xffff80;
inline constexpr int other_ink = 0xffff00;
inline constexpr int no_column = 0xfe0000;
inline constexpr int ruling_base = 0x00fa00;
inline constexpr int image_base = 0x00fe00;
inline constexpr int extra_base = 0x00ff00;
// A line's number fills the low 16 bits; later lines share the last number.
inline constexpr int max_line_number = 0xffff;
} // namespace label

class ColorEncodeLayout {
public:
    bool all_pixels = false;      // label every pixel of a line box, not only its ink
    int unlabelled_ink = 0;       // what ink outside every line and zone keeps
    arrays::intarray output;      // the label image being built
    arrays::bytearray input;      // binarised page, non-zero = ink
    arrays::rectarray textlines;  // in reading order
    // The lines' slopes, by line, on a turned page: there a long line's box
    // reaches over its neighbours' ink, and a line takes only the ink along
    // its slope. None: each line takes the ink of its box.
    std::vector<float> textline_slopes;
    arrays::rectarray textcolumns;
    arrays::rectarray separators;
    arrays::rectarray rulings;    // vertical, then horizontal
    arrays::rectarray images;
    // Grey bands the page's threshold takes for paper: zones like images,
    // whose every pixel is theirs.
    arrays::rectarray bands;
    // Where the ink of pictures and of turned rulings lies: the boxes of the
    // lines beside them reach over it, but it stays theirs.
    arrays::rectarray zone_ink;
    arrays::rectarray extrazones;

    // Encodes input.
    void encode();
    // Encodes a grey page whose ink levels are given, in place of a binarised copy.
    void encode(const arrays::bytearray &page, const imgbase::InkLevels &ink);

private:
    void encode_lines(const arrays::bytearray &page, const imgbase::InkLevels &ink);
    void encode_separators(const arrays::bytearray &page, const imgbase::InkLevels &ink);
    void encode_zones(arrays::rectarray &zones, int base, const arrays::bytearray &page,
                      const imgbase::InkLevels &ink, const arrays::rectarray &whole = {});
};

} // namespace layout
