#pragma once
// The standard paper sizes of the size list, by list index.
#include <array>
#include <optional>

#include "core/scanning/ScanArea.h"

namespace quillow {

struct PaperSize {
    const char* text;  // item text, not translated; several end in a blank
    float shortSide;   // inches
    float longSide;    // inches
    int twainCode;     // TWAIN supported-sizes code the source gets
};

// Index 0 is "Custom": the scan area is kept and no size is sent.
inline constexpr int kPaperSizeCount = 19;
const std::array<PaperSize, kPaperSizeCount>& PaperSizes();

// The TWAIN code of the size at this list index; 0 for "Custom" and for an
// index outside the list.
int PaperSizeCode(int index);

// The scan area of a standard size at dpi preview pixels per inch, portrait
// or landscape; nothing for "Custom" or an index outside the list. The area
// is not cut to the preview bitmap.
std::optional<ScanRect> PaperSizeArea(int index, int dpi, bool landscape);

}  // namespace quillow
