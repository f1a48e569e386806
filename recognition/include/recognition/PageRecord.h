#pragma once
// What recognition keeps per page: its text and the blocks the text came from.
#include <QStringList>

#include <vector>

namespace recognition {

// Image pixels, right and bottom exclusive, y downward. Blocks from layout
// analysis reach 2 pixels beyond the region (and so beyond the image edges).
struct BlockRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const BlockRect&) const = default;
};

struct OCRProperty {
    QStringList text;  // one entry per block, or per line once edited
    std::vector<BlockRect> blocks;  // in recognition order
};

// The text as the editor shows it: entries joined by line breaks.
inline QString JoinedText(const OCRProperty& page) { return page.text.join(QLatin1Char('\n')); }

}  // namespace recognition
