#include "core/pages/TiffCompression.h"

#include <scankit/WriteOptions.h>

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace quillow {
namespace {

std::array<int, 3> KitCodes()
{
    const scankit::WriteOptions options = scankit::CurrentWriteOptions();
    return {options.tiffCompression[0], options.tiffCompression[1], options.tiffCompression[2]};
}

// Each step runs on a fresh thread, whose kit options start from the kit's
// defaults, after the steps before it on the same thread.
TEST(ApplyTiffCompression, CellsNotSetKeepTheKitsEarlierCode)
{
    struct Case {
        std::array<int, 2> settings;  // applied in this order; -1 for none
        std::array<int, 3> codes;
    };
    const Case cases[] = {
        {{0, -1}, {1, 1, 1}},
        {{3, -1}, {5, 5, 5}},
        {{3, 1}, {3, 5, 5}},   // Group 3 for two-level pages, LZW stays for the others
        {{4, 2}, {4, 7, 7}},
        {{0, 4}, {1, 7, 7}},   // JPEG leaves two-level pages uncompressed
        {{3, 7}, {5, 5, 5}},   // outside the range: nothing changes
        {{3, -5}, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> codes{};
        std::thread([&] {
            for (int setting : c.settings) {
                if (setting != -1)
                    ApplyTiffCompression(setting);
            }
            codes = KitCodes();
        }).join();
        EXPECT_EQ(codes, c.codes) << c.settings[0] << " then " << c.settings[1];
    }
}

}  // namespace
}  // namespace quillow
