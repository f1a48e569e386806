#pragma once
// What the segmenter made of a page: the label image as a colour PNG (each
// label value is its 24-bit RGB colour) and a text summary of the text
// columns and lines it holds.
#include <cstdio>
#include <string>

#include "imgbase/arrays/narray.h"

// Throws arrays::Error when the file cannot be written.
void write_label_png(const std::string &path, const arrays::intarray &labels);

// "columns N", then "column CODE x0 y0 x1 y1 lines N" per text column and
// "line CODE NUMBER x0 y0 x1 y1" per text line in line-number order; boxes
// are the extents of each code's pixels.
void print_text_summary(std::FILE *out, const arrays::intarray &labels);
