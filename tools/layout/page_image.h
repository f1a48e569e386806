#pragma once
// Image files in and out of the engine's column-major arrays (Leptonica does the files).
#include <string>

#include "imgbase/arrays/narray.h"

// An 8-bit grey page, x along dimension 0. Throws arrays::Error when the file cannot be read.
arrays::bytearray read_grey_page(const std::string &path);
