/*
 * Paints known marks on white pages and checks what the library finds there: whether a page counts
 * as blank, which box holds its ink, and which dots a speck removal clears. Pages come from
 * WhitePage and PaintRect, so the right answer follows from the painted coordinates. Each test
 * frees its own pages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestImages.h"
#include "scankit/Images.h"
#include "scankit/PageContent.h"

using namespace scankit;

TEST(KitPageContent, BlankPagesAreToldFromPagesWithLittleOnThem) {
  // 300 dpi pages of 1 x 1.5 inches.
  struct Page {
    const char* what;
    int bits;
    std::function<void(DibHandle)> paint;
    bool blank;
  };
  // Blankness is not a plain count of ink. The edge strip covers 6 x 450 = 2700 of 135000 pixels
  // (2%) and is blank, while the nine text marks cover 9 x 72 = 648 (about 0.5%) and are not.
  const Page pages[] = {
      {"white", 8, [](DibHandle) {}, true},
      {"grey paper", 8, [](DibHandle p) { PaintRect(p, 0, 0, 300, 450, 200); }, true},
      {"dust", 1, [](DibHandle p) { for (int i = 0; i < 20; ++i) PaintRect(p, 15 + i * 13, 20 + i * 20, 2, 2); }, true},
      {"dark scanner edge", 24, [](DibHandle p) { PaintRect(p, 0, 0, 6, 450); }, true},
      {"one short line of text", 24, [](DibHandle p) { for (int x = 100; x < 180; x += 9) PaintRect(p, x, 200, 6, 12); }, false},
      {"a rule", 1, [](DibHandle p) { PaintRect(p, 30, 300, 240, 3); }, false},
      {"black", 8, [](DibHandle p) { PaintRect(p, 0, 0, 300, 450); }, false},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.what);
    DibHandle page = WhitePage(300, 450, p.bits);
    p.paint(page);
    EXPECT_EQ(IsBlankPage(page, 0.02), p.blank);
    FreeImage(page);
  }
}

TEST(KitPageContent, ContentRectIsTheBoxAroundTheInkIgnoringSpecks) {
  for (int bits : {1, 8, 24}) {
    SCOPED_TRACE(bits);
    DibHandle page = WhitePage(200, 100, bits);
    EXPECT_EQ(FindContentRect(page), ContentRect{});
    PaintRect(page, 30, 40, 50, 20);
    PaintRect(page, 120, 45, 10, 3);
    PaintRect(page, 5, 5, 1, 1);      // a speck
    PaintRect(page, 190, 90, 2, 2);   // another
    // The two larger marks span x 30 to 130 and y 40 to 60, hence 100 x 20; counting either speck
    // would stretch the box.
    EXPECT_EQ(FindContentRect(page), (ContentRect{30, 40, 100, 20}));
    FreeImage(page);
  }
  EXPECT_EQ(FindContentRect(nullptr), ContentRect{});
}

TEST(KitPageContent, RemoveSpecksWhitensOnlyDotsUpToTheSize) {
  for (int bits : {1, 8, 24}) {
    SCOPED_TRACE(bits);
    DibHandle page = WhitePage(40, 20, bits);
    PaintRect(page, 3, 3, 1, 1);
    PaintRect(page, 10, 3, 2, 2);
    PaintRect(page, 20, 3, 10, 1);
    ASSERT_TRUE(RemoveSpecks(page, 1, 1));
    EXPECT_EQ(PixelGrey(page, 3, 3), 255);
    EXPECT_EQ(PixelGrey(page, 10, 3), 0);
    EXPECT_EQ(PixelGrey(page, 25, 3), 0);
    ASSERT_TRUE(RemoveSpecks(page, 2, 2));
    EXPECT_EQ(PixelGrey(page, 10, 3), 255);
    // The line is only 1 pixel high but 10 wide, so it survives: a mark must fit the limit both
    // ways to go.
    EXPECT_EQ(PixelGrey(page, 25, 3), 0);
    FreeImage(page);
  }
}
