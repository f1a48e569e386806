/*
 * Checks the texts the preview shows about a page: caption, format and file size. The functions
 * get all they need as arguments, so no window or file is involved.
 */
#include "core/preview/PreviewPageInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewPageInfo, CaptionNamesTheFileAndTheSize)
{
    EXPECT_EQ(quillow::PreviewCaption("/scans/a b/page.jp2", 800, 600).toStdString(), "page.jp2   (800 X 600)");
}

TEST(PreviewPageInfo, FormatTextNamesTheKitsFormatCodes)
{
    struct Case {
        const char* path;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"/p/a.tif", 0, "800x600x24b TIFF"}, {"/p/a.bmp", 2, "800x600x24b BMP"},
        {"/p/a.jp2", 2, "800x600x24b JP2"},  {"/p/a.JP2", 2, "800x600x24b JP2"},
        {"/p/a.jpg", 4, "800x600x24b JPEG"}, {"/p/a.png", 7, "800x600x24b PNG"},
        {"/p/a.dcx", 97, "800x600x24b DCX"}, {"/p/a.gif", 98, "800x600x24b GIF"},
        {"/p/a.pdf", 99, "800x600x24b PDF"}, {"/p/a.xyz", 5, "800x600x24b "},
        {"/p/a.jp2", 4, "800x600x24b JPEG"}, {"/p/a.jp2", 0, "800x600x24b JP2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quillow::PreviewFormatText(c.path, 800, 600, 24, c.code).toStdString(), c.text) << c.path << c.code;
}

// Bytes are divided by 1024: 1264640 gives 1235.0 and 150000000 gives 146484.375, shown as
// 146,484.4. A negative size gives an empty text.
TEST(PreviewPageInfo, KilobytesKeepOneDecimalAndGroupsAtAnySize)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(quillow::PreviewKilobytesText(0, english).toStdString(), "0.0");
    EXPECT_EQ(quillow::PreviewKilobytesText(1264640, english).toStdString(), "1,235.0");
    // Past 100,000 kB the text stays fixed-point.
    EXPECT_EQ(quillow::PreviewKilobytesText(150000000, english).toStdString(), "146,484.4");
    EXPECT_EQ(quillow::PreviewKilobytesText(1264640, QLocale(QLocale::German)).toStdString(), "1.235,0");
    EXPECT_EQ(quillow::PreviewKilobytesText(-1, english).toStdString(), "");
}

}  // namespace
