#pragma once
// What recognition keeps per page: its text and the blocks the text came from.
#include <QImage>
#include <QStringList>

#include <vector>

namespace recognition {

// Image pixels, right and bottom exclusive, y downward. Blocks from layout
// analysis reach 2 pixels beyond the region (and so beyond the image edges).
struct BlockRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const BlockRect&) const = default;
};

// What layout analysis knows of a block it made. The ink of other regions
// inside its box is blanked when it is read, so that overlapping blocks read
// each word once; a block that may be a picture keeps its text only when the
// engine is sure of it. A block the user drew or changed has none of this
// and is read with all it covers.
struct BlockInk {
    BlockRect block;
    QImage blank;  // Format_Mono over the block's box, 1 = blank; null when nothing is
    bool maybePicture = false;
    bool tableRow = false;  // one line of cells, or a form's rows, read as one block
    bool letters = false;   // a picture-like zone joined from pieces side by side, as large lettering is
    bool filled = false;    // ink all over its box, as a band or a photograph
    bool evenLines = false;  // text lines all of one height, which need no laying out again
    std::vector<BlockRect> textLines = {};  // the lines of text layout analysis found in it, of a few letters or more
};

struct OCRProperty {
    QStringList text;  // one entry per block, or per line once edited
    std::vector<BlockRect> blocks;  // in recognition order
    std::vector<BlockInk> layoutInk;  // for blocks as layout analysis made them
};

// The layout knowledge of `block`, or null when layout analysis did not make it so.
inline const BlockInk* InkOf(const std::vector<BlockInk>& ink, const BlockRect& block)
{
    for (const BlockInk& b : ink)
        if (b.block == block)
            return &b;
    return nullptr;
}

// The text as the editor shows it: entries joined by line breaks.
inline QString JoinedText(const OCRProperty& page) { return page.text.join(QLatin1Char('\n')); }

}  // namespace recognition
