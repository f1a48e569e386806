#include "core/pages/TiffCompression.h"

#include <scankit/WriteOptions.h>

namespace quillow {

std::array<int, 3> TiffCompressionCodes(int tiffCompression)
{
    static constexpr std::array<std::array<int, 3>, 5> table{{
        {1, 1, 1},  // none
        {3, 0, 0},  // CCITT Group 3: two-level pages only
        {4, 0, 0},  // CCITT Group 4: two-level pages only
        {5, 5, 5},  // LZW
        {0, 7, 7},  // JPEG: grey and colour only
    }};
    if (tiffCompression < 0 || tiffCompression >= int(table.size()))
        return {0, 0, 0};
    return table[std::size_t(tiffCompression)];
}

void ApplyTiffCompression(int tiffCompression)
{
    const std::array<int, 3> codes = TiffCompressionCodes(tiffCompression);
    for (int pixelType = 0; pixelType < 3; ++pixelType) {
        if (codes[std::size_t(pixelType)] != 0)
            scankit::SetTiffCompression(pixelType, codes[std::size_t(pixelType)]);
    }
}

}  // namespace quillow
