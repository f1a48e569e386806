/*
 * Loads an image through Leptonica, reduces it to 8-bit grey and turns its row-by-row pixels into
 * a column-by-column array.
 */
#include "page_image.h"

#include <leptonica/allheaders.h>

#include "imgbase/arrays/error.h"

arrays::bytearray read_grey_page(const std::string &path)
{
    PIX *pix = pixRead(path.c_str());
    if (!pix)
        arrays::throw_formatted("cannot read image %s", path.c_str());
    PIX *grey = pixConvertTo8(pix, 0);
    pixDestroy(&pix);
    if (!grey)
        arrays::throw_formatted("cannot convert %s to grey", path.c_str());
    const int w = pixGetWidth(grey), h = pixGetHeight(grey);
    arrays::bytearray page(w, h);
    const l_uint32 *rows = pixGetData(grey);
    const int words_per_row = pixGetWpl(grey);
    for (int y = 0; y < h; y++) {
        const l_uint32 *row = rows + int64_t(y) * words_per_row;
        // With h = 3, pixel (2, 1) goes to index 2 * 3 + 1 = 7. Leptonica packs bytes into 32-bit
        // words, so the macro is needed to pick the right byte on any byte order.
        for (int x = 0; x < w; x++)
            page.data[int64_t(x) * h + y] = static_cast<unsigned char>(GET_DATA_BYTE(row, x));
    }
    pixDestroy(&grey);
    return page;
}
