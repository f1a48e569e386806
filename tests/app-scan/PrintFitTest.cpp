#include "core/preview/PrintFit.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintFit, PageFillsTheWidthOrTheHeight)
{
    struct Case {
        int printableWidth, printableHeight, width, height;
        QSize expected;
    };
    const Case cases[] = {
        // Too tall at full width: fitted to the height.
        {4800, 6600, 2480, 3508, QSize(4665, 6600)},
        // Landscape: full width, top part of the sheet.
        {4800, 6600, 3508, 2480, QSize(4800, 3393)},
        {4800, 6600, 4800, 6600, QSize(4800, 6600)},
        {4800, 6600, 100, 10000, QSize(66, 6600)},
        // Products beyond 32 bits.
        {100000, 100000, 60000, 50000, QSize(100000, 83333)},
        {4800, 6600, 0, 100, QSize()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::FitToPrintable(c.printableWidth, c.printableHeight, c.width, c.height), c.expected)
            << c.width << "x" << c.height;
}

}  // namespace
